// The window: a pivot of five pages under a header that always shows the number type buttons.
import QtQuick
import QtQuick.Controls
import Radix

ApplicationWindow {
    id: window

    property alias pivot: pivot
    property alias currentPage: pivot.currentIndex
    // Holds the keyboard focus when no control has it: typed characters and keys reach the page.
    property alias keyRoot: keyRoot
    // Set while the pages on screen are being shown, and when the view moved meanwhile.
    property bool showingPages: false
    property bool pagesMovedWhileShowing: false

    minimumWidth: 296
    minimumHeight: 520
    width: 440
    height: 760
    visible: true
    title: qsTr("Radix")
    font.pixelSize: Theme.fontSize

    // A typed character for the page (see MainPage.CoreWindow_CharacterReceived); Shift and the
    // keyboard's group switch (AltGr) are part of typing, any other modifier is not.
    function characterTyped(event) {
        const typing = QtValues.ShiftModifier | QtValues.KeypadModifier | QtValues.GroupSwitchModifier
        if (event.text.length === 1 && (event.modifiers & ~typing) === 0)
            event.accepted = MainPage.CoreWindow_CharacterReceived(event.text)
    }

    // A key that no control used. A read-only text claims the page's accelerators before they are
    // seen as shortcuts, then leaves them unused: those that are live still act.
    function keyPressed(event) {
        characterTyped(event)
        if (!event.accepted)
            event.accepted = shortcuts.invokeLive(event)
    }

    // Scrolls every view around `item` just enough to show it (its top, if it is taller).
    function reveal(item) {
        for (let p = item ? item.parent : null; p; p = p.parent) {
            if (p.flickableDirection === undefined || p.contentHeight <= p.height) continue
            const r = item.mapToItem(p.contentItem, 0, 0, item.width, item.height)
            let y = p.contentY
            if (r.y + r.height > y + p.height) y = r.y + r.height - p.height
            if (r.y < y) y = r.y
            y = Math.max(p.originY, Math.min(y, p.originY + p.contentHeight - p.height))
            if (Math.abs(y - p.contentY) > 0.5) p.contentY = y
        }
    }

    // The focus does not stay on a page that is no longer shown, where keys would reach it unseen.
    function releaseHiddenFocus() {
        const page = pivot.itemAt(pivot.currentIndex)
        for (let p = activeFocusItem; p; p = p.parent) {
            if (p === page) return
            if (p === pivot) {
                keyRoot.forceActiveFocus()
                return
            }
        }
    }

    // Puts the view back on the current page when it has come to rest elsewhere. The view follows a
    // page chosen by key or tab only if no press is held on it (and it tells no one of that press),
    // and neither the release of such a press nor the end of a swipe during which the page was chosen
    // turns it afterwards.
    function settlePages() {
        const view = pivot.contentItem
        if (view.dragging || view.flicking || view.moving) {
            logPages("settling later")
            return
        }
        const x = view.originX + pivot.currentIndex * (pivot.width + pivot.spacing)
        if (Math.abs(view.contentX - x) >= 0.5) {
            logPages("settling")
            view.positionViewAtIndex(pivot.currentIndex, ListView.Beginning)
        }
    }

    // A page chosen by a tab or a key. A swipe that still carries the view on (no press held) is
    // stopped first: the view then turns to the chosen page from where it is, where it went on to
    // the page the swipe was heading for and came back only once it had come to rest there. (A short
    // quick drag flicks the view without its ever reporting a movement: that flick is stopped too,
    // or its end would choose the page it came to rest on. A right-button press that stops a flick
    // leaves the view held, moving, where it stopped, until a later left press and release: with
    // no button down, that hold is let go, as the view lets go of a press when it is made still,
    // and the turn to the nearest page that this starts is stopped as well.)
    function choosePage(index) {
        const view = pivot.contentItem
        if ((view.moving || view.flicking) && !view.dragging) {
            view.cancelFlick()
            if (view.moving && !MainPage.ButtonHeld()) {
                pivot.interactive = false
                pivot.interactive = true
                view.cancelFlick()
            }
        }
        pivot.currentIndex = index
    }

    header: PivotHeader {
        id: header
        // Drawn once and reused until a tab or a number type button changes.
        layer.enabled: Theme.keepsStillParts(GraphicsInfo.api)
        Keys.onPressed: event => window.keyPressed(event)
        currentIndex: pivot.currentIndex
        onTabClicked: index => window.choosePage(index)
        onHelpRequested: (view, returnTo) => helpViews.open(view, returnTo)
    }

    // A page is created when it is first shown (or swiped next to) and then kept. The pages after
    // the first are named by file, so that their markup is not even read before then.
    component PageLoader: Loader {
        property bool wanted: SwipeView.isCurrentItem
                              || ((SwipeView.isNextItem || SwipeView.isPreviousItem)
                                  && SwipeView.view !== null && SwipeView.view.contentItem.dragging)
        // Set once the window is laid out: the view wants its first page while it is still being
        // made, at no size, and a page made then would be laid out again at every size it passed.
        property bool ready: false
        active: false
        asynchronous: false
        onWantedChanged: if (wanted && ready) active = true
        Component.onCompleted: {
            ready = true
            if (wanted) active = true
        }
        // Shown by window.showPagesOnScreen, which the view's moves and the pages' geometry call.
        visible: false
        onXChanged: window.showPagesOnScreen()
        onWidthChanged: window.showPagesOnScreen()
    }

    // Only a page that is on screen, at rest or in a swipe, is visible: the pages beside it stay
    // out of the Tab order and of what a screen reader reads. (Set here rather than bound: showing
    // a page can move the view, which a binding on the view's position would read as a loop.)
    function showPagesOnScreen() {
        if (showingPages) {
            pagesMovedWhileShowing = true
            return
        }
        showingPages = true
        // A few passes settle it; showing pages that keep moving the view must not hang the window.
        for (let pass = 0; pass === 0 || (pagesMovedWhileShowing && pass < 4); ++pass) {
            pagesMovedWhileShowing = false
            const left = pivot.contentItem.contentX
            for (let i = 0; i < pivot.count; ++i) {
                const page = pivot.itemAt(i)
                const shown = page.x < left + pivot.width && page.x + page.width > left
                if (page.visible !== shown) page.visible = shown
            }
        }
        showingPages = false
    }

    // How the pages turn, for a look at a view that came to rest between pages
    // (QT_LOGGING_RULES="radix.pages.debug=true").
    LoggingCategory {
        id: pagesLog
        name: "radix.pages"
        defaultLogLevel: LoggingCategory.Warning
    }

    function logPages(what) {
        const view = pivot.contentItem
        console.debug(pagesLog, what, "current", pivot.currentIndex, "view", view.currentIndex,
                      "contentX", view.contentX, "dragging", view.dragging, "flicking", view.flicking,
                      "moving", view.moving)
    }

    Binding {
        target: Theme
        property: "palette"
        value: window.palette
    }

    KeyboardShortcuts {
        id: shortcuts
        pivot: pivot
        choosePage: window.choosePage
    }
    CopyAsShortcuts {
        currentPage: pivot.currentIndex
        windowContent: window.contentItem
    }

    // The list of keys (Ctrl+/) and the about view.
    HelpViews {
        id: helpViews
        objectName: "HelpViews"
    }

    Connections {
        target: KeyboardFocus
        function onItemChanged() { window.reveal(KeyboardFocus.item) }
    }

    // Every typed character of the window reaches the page unless a control took it first. (A
    // plain item, not a focus scope: given the focus, it keeps it rather than passing it on to the
    // control that had it last.)
    Item {
        id: keyRoot
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => window.keyPressed(event)

        SwipeView {
            id: pivot
            objectName: "PivotMain"
            anchors.fill: parent
            clip: true
            // The pages are not a stop of their own: Tab goes to their controls. (The view turns
            // this on itself, below its focus policy, which already reads "no focus".)
            activeFocusOnTab: false
            onCurrentIndexChanged: {
                window.logPages("page chosen")
                MainPage.Pivot_SelectionChanged(currentIndex)
                window.releaseHiddenFocus()
                pageTurned.restart()
            }

            // The view's highlight is an invisible item that only marks the current page: grown to
            // a page's width at the default pace, it kept the window drawing empty frames for a
            // second after the start and after every resize.
            Binding {
                target: pivot.contentItem
                property: "highlightResizeDuration"
                value: 0
            }

            // When the turn to a new page is due to have ended, the view stands on that page.
            Timer {
                id: pageTurned
                interval: pivot.contentItem.highlightMoveDuration + 150
                onTriggered: window.settlePages()
            }

            Connections {
                target: pivot.contentItem
                function onMovementStarted() { window.logPages("movement started") }
                function onMovementEnded() {
                    window.logPages("movement ended")
                    Qt.callLater(window.settlePages)
                }
                function onDraggingChanged() { window.logPages("dragging changed") }
                function onFlickingChanged() { window.logPages("flicking changed") }
                function onContentXChanged() { window.showPagesOnScreen() }
                function onWidthChanged() { window.showPagesOnScreen() }
            }
            Component.onCompleted: window.showPagesOnScreen()

            PageLoader { objectName: "Page0"; sourceComponent: Component { NumbersPage {} } }
            PageLoader { objectName: "Page1"; source: "BitsPage.qml" }
            PageLoader { objectName: "Page2"; source: "TextPage.qml" }
            PageLoader { objectName: "Page3"; source: "ExpressionPage.qml" }
            PageLoader { objectName: "Page4"; source: "VariablesPage.qml" }
        }
    }
}
