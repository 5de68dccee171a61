// A modal view over the window that Escape closes, giving the keyboard focus back to `returnTo`.
// The dialog reads to a screen reader as a dialog named by its title.
import QtQuick
import QtQuick.Controls
import Radix

Dialog {
    id: dialog

    property Item returnTo: null
    // Where the focus goes when `returnTo` is gone: the window's content.
    property Item fallbackFocus: null
    // What has the focus each time the view opens, whatever had it inside when it last closed.
    property Item initialFocus: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 400, 460)
    height: Math.min(parent ? parent.height - 2 * Theme.margin : 600, implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Theme.margin * 2

    onAboutToShow: if (initialFocus) initialFocus.focus = true
    onClosed: {
        const back = returnTo
        returnTo = null
        if (back && back.visible && back.enabled) back.forceActiveFocus()
        else if (fallbackFocus) fallbackFocus.forceActiveFocus()
    }
}
