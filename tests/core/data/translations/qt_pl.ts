<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Testqt_pl</name>
    <message>
        <source>Hello</source>
        <translation>QtPl</translation>
    </message>
</context>
</TS>
