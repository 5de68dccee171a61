// Run once per locale (LC_ALL set by ctest): a decimal box groups a number as the locale writes
// it, and whatever a box shows, in every radix, at every width, signed and unsigned, limits
// included, pastes back through the clipboard into a box of the same radix as the same value.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Locales"

    SignalSpy {
        id: pasteSpy
        signalName: "PasteFinished"
    }

    function pasteInto(i, clip) {
        TestSupport.setClipboardText(clip)
        MainPage.ListBoxMain_SelectionChanged(i)
        pasteSpy.clear()
        pasteSpy.target = number(i)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        pasteSpy.wait(2000)
    }

    function test_the_locale_is_the_one_asked_for() {
        const asked = TestSupport.environment("LC_ALL").split(".")[0]
        if (asked.length === 0) skip("run without LC_ALL")
        compare(Qt.locale().name, asked)
    }

    function test_a_decimal_box_groups_as_the_locale_does() {
        type("1234567")
        compare(text(2), Number(1234567).toLocaleString(Qt.locale(), "f", 0))
        keyClick("n")
        compare(text(2), Number(-1234567).toLocaleString(Qt.locale(), "f", 0))
        pasteInto(0, text(2))
        compare(text(0), text(2))
        compare(number(0).RawValue(), -1234567)
    }

    function test_every_shown_text_pastes_back() {
        const radixKeys = [Qt.Key_F9, Qt.Key_F10, Qt.Key_F11, Qt.Key_F12]
        for (let size = 0; size < 4; ++size) {
            for (let sign = 0; sign < 2; ++sign) {
                const type = NumberTypeViewer.Signed + NumberTypeViewer.Size
                for (const key of radixKeys) {
                    for (const i of [0, 2]) {
                        MainPage.ListBoxMain_SelectionChanged(i)
                        keyClick(key)
                    }
                    for (const limit of [";", "'"]) { // maximum, minimum
                        MainPage.ListBoxMain_SelectionChanged(2)
                        keyClick(limit)
                        const shown = text(2)
                        number(0).TakeRawValue(5)
                        // As a terminal copies it, with a line end.
                        pasteInto(0, shown + "\n")
                        compare(text(0), shown, type + " " + limit)
                        verify(number(0).CanOperated)
                    }
                }
                MainPage.ButtonNumberSigned_Click()
            }
            MainPage.ButtonNumberSize_Click()
        }
    }
}
