// The keyboard help overlay, the settings and the about view, over the whole window. Ctrl+/ opens
// the list of keys; the header's help button opens any of them. Closing one gives the keyboard focus
// back to the item that had it before. Each view is made when first opened, from its file: the
// window starts without them and without having read their markup.
import QtQuick
import Radix

Item {
    id: views

    // The views once made (null until then); keysView(), aboutView() and settingsView() make them
    // if need be.
    property QtObject keys: null
    property QtObject about: null
    property QtObject settings: null

    function keysView() {
        if (!keys) {
            keys = Qt.createComponent("KeyHelp.qml").createObject(views, { fallbackFocus: views.fallbackFocus() })
            keys.aboutRequested.connect(() => views.open("about"))
        }
        return keys
    }
    function aboutView() {
        if (!about) {
            about = Qt.createComponent("AboutView.qml").createObject(views, { fallbackFocus: views.fallbackFocus() })
            about.keysRequested.connect(() => views.open("keys"))
        }
        return about
    }
    function settingsView() {
        if (!settings)
            settings = Qt.createComponent("SettingsView.qml").createObject(views, { fallbackFocus: views.fallbackFocus() })
        return settings
    }
    function fallbackFocus() {
        return views.Window.window ? views.Window.window.contentItem : null
    }

    // Opens "keys", "settings" or "about"; the focus goes back to `returnTo` (by default what has it now).
    function open(view, returnTo) {
        if (view === "settings") {
            const shown = settingsView()
            shown.returnTo = returnTo === undefined || returnTo === null ? Window.activeFocusItem : returnTo
            shown.open()
            return
        }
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
        context: QtValues.WindowShortcut
        onActivated: views.open("keys")
    }
}
