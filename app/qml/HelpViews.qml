// The keyboard help overlay and the about view, over the whole window. Ctrl+/ opens the list of
// keys; the header's help button opens either. Closing one gives the keyboard focus back to the
// item that had it before. Each view is made when first opened: the window starts without them.
import QtQuick
import QtQuick.Controls
import Radix

Item {
    id: views

    // The views once made (null until then); keysView() and aboutView() make them if need be.
    property KeyHelp keys: null
    property AboutView about: null

    function keysView() {
        if (!keys) keys = keysComponent.createObject(views)
        return keys
    }
    function aboutView() {
        if (!about) about = aboutComponent.createObject(views)
        return about
    }

    // Opens "keys" or "about"; the focus goes back to `returnTo` (by default what has it now).
    function open(view, returnTo) {
        const target = view === "about" ? aboutView() : keysView()
        const other = target === about ? keys : about
        let back = returnTo === undefined || returnTo === null ? Window.activeFocusItem : returnTo
        // From one view to the other, the focus goes back where the first one would have sent it.
        if (other && other.opened) {
            back = other.returnTo
            other.returnTo = null
            other.close()
        }
        target.returnTo = back
        target.open()
    }

    Shortcut {
        sequence: "Ctrl+/"
        context: Qt.WindowShortcut
        onActivated: views.open("keys")
    }

    Component {
        id: keysComponent
        KeyHelp {
            fallbackFocus: views.Window.window ? views.Window.window.contentItem : null
            onAboutRequested: views.open("about")
        }
    }

    Component {
        id: aboutComponent
        AboutView {
            fallbackFocus: views.Window.window ? views.Window.window.contentItem : null
            onKeysRequested: views.open("keys")
        }
    }
}
