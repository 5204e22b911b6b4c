import QtQuick 2.12

// Draws the alpha channel of a picture filled with one colour: the picture's own colours
// are ignored. Tints the icons of the panel's dialogs in the colour of their label.
ShaderEffect {
    property Item imgSrc: null
    property color imageColor: "white"

    implicitWidth: imgSrc ? imgSrc.implicitWidth : 0
    implicitHeight: imgSrc ? imgSrc.implicitHeight : 0

    fragmentShader: "
        varying highp vec2 qt_TexCoord0;
        uniform sampler2D imgSrc;
        uniform lowp vec4 imageColor;
        uniform lowp float qt_Opacity;
        void main() {
            lowp float a = texture2D(imgSrc, qt_TexCoord0).a;
            gl_FragColor = vec4(imageColor.rgb * a, a) * qt_Opacity;
        }"
}
