// Not a test: run by scripts/screenshots.sh to save a picture of each of the five pages, at the
// smallest window size, a comfortable one and two wide ones, into $RADIX_SCREENSHOT_DIR.
import QtQuick
import QtTest
import Radix
import RadixTest

TestCase {
        id: tc
        name: "Screenshots"
        when: windowShown

        property var window: null

        Component {
            id: mainComponent
            Main { width: 296; height: 520 }
        }

        function initTestCase() {
            window = mainComponent.createObject(null)
            verify(window)
            // A dark desktop, as a platform theme would hand its palette to the controls.
            if (TestSupport.environment("RADIX_TEST_DARK").length > 0) {
                const p = window.palette
                p.window = "#2b2b2b"; p.windowText = "#e8e8e8"; p.base = "#1e1e1e"; p.alternateBase = "#333333"
                p.text = "#e8e8e8"; p.button = "#3a3a3a"; p.buttonText = "#e8e8e8"; p.highlight = "#3d7edb"
                p.highlightedText = "#ffffff"; p.toolTipBase = "#3a3a3a"; p.toolTipText = "#e8e8e8"
                p.placeholderText = "#909090"; p.mid = "#555555"; p.dark = "#202020"; p.light = "#505050"
                p.midlight = "#454545"; p.shadow = "#101010"
                p.disabled.buttonText = "#7a7a7a"; p.disabled.text = "#7a7a7a"; p.disabled.windowText = "#7a7a7a"
            }
            window.requestActivate()
            tryVerify(() => window.active)
        }

        function shoot(tag) {
            const dir = TestSupport.environment("RADIX_SCREENSHOT_DIR")
            verify(dir.length > 0, "RADIX_SCREENSHOT_DIR is not set")
            for (let page = 0; page < 5; ++page) {
                window.pivot.currentIndex = page
                wait(400) // the swipe animation
                const image = grabImage(window.contentItem.parent)
                image.save(dir + "/page" + page + "-" + tag + ".png")
            }
        }

        function test_shots() {
            // A sample state: a few digits in two boxes, one in hexadecimal.
            MainPage.ListBoxMain_SelectionChanged(0)
            for (const c of "1234567") MainPage.CoreWindow_CharacterReceived(c)
            MainPage.ListBoxMain_SelectionChanged(2)
            MainPage.KeyboardAcceleratorMain_Invoked(Qt.Key_F9, Qt.NoModifier)
            for (const c of "7fA5") MainPage.CoreWindow_CharacterReceived(c)
            // The other pages: two variables, an expression on box 3 using one, a text to convert.
            for (const p of [2, 3, 4]) {
                window.pivot.currentIndex = p
                tryVerify(() => window.pivot.itemAt(p).item !== null)
            }
            for (const v of [["mask", "0xFF00"], ["step", "nb3 / 16"]]) {
                VarViewer.VarNameChanged(v[0])
                VarViewer.VarValueChanged(v[1])
                VarViewer.EditListDate()
            }
            findChild(window.pivot.itemAt(3).item, "TextBoxExpression").text = "(nb3 & $mask) >> 8"
            findChild(window.pivot.itemAt(2).item, "TextBoxText").text = "Hello, Radix!"
            for (const size of [[296, 520], [440, 760], [1024, 768], [1920, 1080]]) {
                window.width = size[0]
                window.height = size[1]
                shoot(size[0] + "x" + size[1])
            }
        }

        // The bits page with a field of the selected box's bits selected, and the value's facts.
        function test_shots_bit_field() {
            const dir = TestSupport.environment("RADIX_SCREENSHOT_DIR")
            window.width = 440
            window.height = 760
            window.pivot.currentIndex = 1
            wait(400)
            findChild(window.pivot.itemAt(1).item, "ButtonShowBytes").checked = false
            BitFieldViewer.SelectRange(11, 4)
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/bitfield-440x760.png")
            BitFieldViewer.ClearSelection()
        }

        // The Copy as menu at the selected box, the byte order on the bits page and a result's menu.
        function test_shots_copy_as() {
            const dir = TestSupport.environment("RADIX_SCREENSHOT_DIR")
            window.width = 440
            window.height = 760
            window.pivot.currentIndex = 0
            wait(400)
            const box = findChild(window.pivot.itemAt(0).item, "NumberBox2")
            box.openCopyAsMenu()
            tryVerify(() => box.copyAsMenu.opened)
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/copyas-box-440x760.png")
            box.copyAsMenu.close()
            tryVerify(() => !box.copyAsMenu.visible)

            // An operator key pointed at: the other box it uses marked, what it will do beside it.
            OperatorHints.Pointed = 0
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/operator-hint-440x760.png")
            OperatorHints.Pointed = -1

            window.pivot.currentIndex = 1
            wait(400)
            const toggle = findChild(window.pivot.itemAt(1).item, "ButtonShowBytes")
            toggle.checked = true
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/bytes-440x760.png")

            window.pivot.currentIndex = 3
            wait(400)
            const button = findChild(window.pivot.itemAt(3).item, "CopyAsHEX")
            button.clicked()
            tryVerify(() => button.parent.copyAsMenu.opened)
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/copyas-result-440x760.png")
            button.parent.copyAsMenu.close()
        }

        // The float view of the bits page at 32 bits, and the flags of a shift beside its result.
        function test_shots_float_and_flags() {
            const dir = TestSupport.environment("RADIX_SCREENSHOT_DIR")
            window.width = 440
            window.height = 760
            window.pivot.currentIndex = 0
            wait(400)
            while (NumberTypeViewer.Size !== "32") MainPage.ButtonNumberSize_Click()
            MainPage.ListBoxMain_SelectionChanged(2)
            MainPage.NumberBoxAt(2).Number.TakeRawValue(0xC0490FDB) // -pi as a float
            window.pivot.currentIndex = 1
            wait(400)
            const page = window.pivot.itemAt(1).item
            findChild(page, "ButtonShowBytes").checked = false
            findChild(page, "ButtonShowFloat").checked = true
            findChild(page, "FloatLayoutView").pointedBit = 30
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/float-440x760.png")

            window.pivot.currentIndex = 0
            wait(400)
            while (NumberTypeViewer.Size !== "8") MainPage.ButtonNumberSize_Click()
            MainPage.NumberBoxAt(2).Number.TakeRawValue(0x81)
            MainPage.NumberBoxAt(3).Number.TakeRawValue(1)
            MainPage.Button_Input_Shl_Click()
            wait(200)
            grabImage(window.contentItem.parent).save(dir + "/flags-440x760.png")
        }
    }
