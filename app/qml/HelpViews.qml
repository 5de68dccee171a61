// The keyboard help overlay, the settings and the about view, over the whole window. Ctrl+/ opens
// the list of keys; the header's help button opens any of them. Closing one gives the keyboard focus back to the
// item that had it before.
import QtQuick
import QtQuick.Controls
import Radix

Item {
    id: views

    property alias keys: keyHelp
    property alias about: aboutView
    property alias settings: settingsView

    // Opens "keys", "settings" or "about"; the focus goes back to `returnTo` (by default what has it now).
    function open(view, returnTo) {
        if (view === "settings") {
            settingsView.returnTo = returnTo === undefined || returnTo === null ? Window.activeFocusItem : returnTo
            settingsView.open()
            return
        }
        const target = view === "about" ? aboutView : keyHelp
        const other = target === aboutView ? keyHelp : aboutView
        let back = returnTo === undefined || returnTo === null ? Window.activeFocusItem : returnTo
        // From one view to the other, the focus goes back where the first one would have sent it.
        if (other.opened) {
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

    KeyHelp {
        id: keyHelp
        fallbackFocus: views.Window.window ? views.Window.window.contentItem : null
        onAboutRequested: views.open("about")
    }

    SettingsView {
        id: settingsView
        fallbackFocus: views.Window.window ? views.Window.window.contentItem : null
    }

    AboutView {
        id: aboutView
        fallbackFocus: views.Window.window ? views.Window.window.contentItem : null
        onKeysRequested: views.open("keys")
    }
}
