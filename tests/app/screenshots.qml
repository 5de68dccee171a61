// Not a test: run by scripts/screenshots.sh to save a picture of each of the five pages, at the
// smallest window size and at a comfortable one, into $RADIX_SCREENSHOT_DIR.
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
            window = createTemporaryObject(mainComponent, tc)
            verify(window)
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
            window.width = 296
            window.height = 520
            shoot("296x520")
            window.width = 440
            window.height = 760
            shoot("440x760")
            window.width = 1000
            window.height = 700
            shoot("1000x700")
        }
    }
