/*
 * Checks an editor that keeps one text per language in its own tab: which tab stands first, which
 * languages it holds and when it signals a change. The tab order follows the language preference,
 * so a test that depends on the order sets the preference before it builds the widget. cleanup()
 * puts English back after each test so that no choice leaks into the next one. Editors are looked
 * up by tab title, since an index would move with the language.
 */
#include "core/preferences.h"
#include "support/testenv.h"
#include "widgets/descriptioneditwidget.h"
#include "support/testregistry.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList tabTitles(const QTabWidget& tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    return titles;
}

// Gives null when no tab bears the code or its page is not a QPlainTextEdit, so pass codes the
// widget is known to show.
QPlainTextEdit* editorOf(const QTabWidget& tabs, const QString& code)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == code)
            return qobject_cast<QPlainTextEdit*>(tabs.widget(i));
    }
    return nullptr;
}

} // namespace

class TestDescriptionEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Preferences::getInstance()->setLanguage("en"); }

    void interfaceLanguageComesFirst_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("en") << "en" << QStringList{"en", "pl", "de", "fr"};
        QTest::newRow("pl") << "pl" << QStringList{"pl", "en", "de", "fr"};
        // The chosen language moves to the front and the others keep the order pl, en, de, fr.
        QTest::newRow("fr") << "fr" << QStringList{"fr", "pl", "en", "de"};
    }

    void interfaceLanguageComesFirst()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, tabs);
        Preferences::getInstance()->setLanguage(language);
        DescriptionEditWidget widget;
        QCOMPARE(tabTitles(widget), tabs);
        QCOMPARE(widget.currentIndex(), 0);
        QCOMPARE(widget.tabToolTip(0), QLocale(language).nativeLanguageName());
    }

    void alwaysFourLanguages()
    {
        DescriptionEditWidget widget;
        // The codes come back in alphabetical order, not in tab order.
        QCOMPARE(widget.getDescription().getLanguages(), (QList<QString>{"de", "en", "fr", "pl"}));
        QCOMPARE(widget.getDescription().get("de"), QString(""));

        Description given;
        given.set("en", "Wash light");
        // There is no Italian tab, so this text is gone when the description is read back.
        given.set("it", "Luce");
        QSignalSpy changed(&widget, &DescriptionEditWidget::changed);
        widget.setDescription(given);
        // Loading a description is silent; typing is what announces a change.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(editorOf(widget, "en")->toPlainText(), QString("Wash light"));
        const Description back = widget.getDescription();
        QCOMPARE(back.getLanguages(), (QList<QString>{"de", "en", "fr", "pl"}));
        QCOMPARE(back.get("en"), QString("Wash light"));
        QCOMPARE(back.get("it"), QString());
    }

    void typingAnnounces()
    {
        DescriptionEditWidget widget;
        QSignalSpy changed(&widget, &DescriptionEditWidget::changed);
        QPlainTextEdit* german = editorOf(widget, "de");
        QTest::keyClick(german, Qt::Key_A);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(widget.getDescription().get("de"), QString("a"));

        widget.setReadOnly(true);
        QTest::keyClick(german, Qt::Key_B);
        QCOMPARE(widget.getDescription().get("de"), QString("a"));
        widget.setReadOnly(false);
        QTest::keyClick(editorOf(widget, "pl"), Qt::Key_C);
        QCOMPARE(widget.getDescription().get("pl"), QString("c"));
    }
};

NV_TEST_MAIN(TestDescriptionEditWidget)
#include "tst_descriptioneditwidget.moc"
