// Sizes and colours shared by the page and its controls. Colours come from the platform's
// palette, so a dark desktop theme gives a dark calculator.
pragma Singleton
import QtQuick
import Radix

QtObject {
    // The controls' palette: the main window hands its own over, so that everything the page draws
    // itself matches the controls (the platform's palette until then).
    property var palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5
    readonly property bool darkButtons: palette.button.hslLightness < 0.5

    // A finger is about 9 mm wide; 40 device-independent pixels stay above that at 96 dpi.
    readonly property int touch: 40
    readonly property int compact: 32
    readonly property int spacing: 4
    readonly property int margin: 6
    readonly property int fontSize: 14
    readonly property int numberFontSize: 18
    readonly property string monoFamily: MainPage.FixedFontFamily

    readonly property color selection: dark ? Qt.rgba(0.30, 0.55, 0.95, 0.30) : Qt.rgba(0.15, 0.40, 0.85, 0.14)
    readonly property color selectionBorder: dark ? "#6fa0f0" : "#2a66c8"
    // The other box an operator key uses, while the key is pointed at or focused.
    readonly property color partner: dark ? Qt.rgba(0.95, 0.65, 0.20, 0.22) : Qt.rgba(0.90, 0.55, 0.05, 0.12)
    readonly property color partnerBorder: dark ? "#f0a848" : "#b86e00"
    // Every message in place of a value ("undefined", "invalid") and every reason of a failure or a
    // refusal is drawn in this colour, wherever it appears; reasons in reasonFontSize.
    readonly property color message: dark ? "#ff8a80" : "#b3261e"
    readonly property int reasonFontSize: fontSize - 1
    readonly property color subtle: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
    readonly property color frame: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.22)
    readonly property color bitOn: dark ? "#3d6fd6" : "#2a66c8"
    // The fields of a float pattern: a set bit is filled in the field's colour (white text reads on
    // all three in either palette), a clear bit is tinted with it.
    readonly property color signField: dark ? "#c2453b" : "#b3261e"
    readonly property color exponentField: dark ? "#2f8a4a" : "#1d7a36"
    readonly property color mantissaField: bitOn
    function fieldTint(c) { return Qt.tint(palette.button, Qt.rgba(c.r, c.g, c.b, dark ? 0.35 : 0.18)) }
    // The mark under the bits of a selected field: apart from the set bits' blue in both palettes.
    readonly property color fieldMark: dark ? "#ffb74d" : "#e65100"
    // The keyboard focus frame: a ring in the highlight colour lined with a light one inside, so
    // that it shows on a filled control too and never reads as a selection's plain border.
    readonly property color focus: palette.highlight
    readonly property color focusLining: palette.highlightedText

    // Whether parts of the page that a key press leaves as they are (the keypad, the header, the
    // boxes not typed into, a box's own buttons) are drawn once into a texture of their own and
    // reused, given the graphics API of the window they are in. A GPU scene graph draws the whole
    // window for every frame, and under a software GL every draw call counts: the keypad alone is
    // some thirty, because the keys' rounded faces and their labels take turns. The software scene
    // graph repaints only what changed and needs none of this.
    function keepsStillParts(api) {
        return api !== GraphicsInfo.Unknown && api !== GraphicsInfo.Software && api !== GraphicsInfo.OpenVG
    }
}
