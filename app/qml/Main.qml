// The window: a pivot of five pages under a header that always shows the number type buttons.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ApplicationWindow {
    id: window

    property alias pivot: pivot
    property alias currentPage: pivot.currentIndex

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
        const typing = Qt.ShiftModifier | Qt.KeypadModifier | Qt.GroupSwitchModifier
        if (event.text.length === 1 && (event.modifiers & ~typing) === 0)
            event.accepted = MainPage.CoreWindow_CharacterReceived(event.text)
    }

    header: PivotHeader {
        id: header
        Keys.onPressed: event => window.characterTyped(event)
        currentIndex: pivot.currentIndex
        onTabClicked: index => pivot.currentIndex = index
    }

    // A page is created when it is first shown (or swiped next to) and then kept.
    component PageLoader: Loader {
        property bool wanted: SwipeView.isCurrentItem
                              || ((SwipeView.isNextItem || SwipeView.isPreviousItem)
                                  && SwipeView.view !== null && SwipeView.view.contentItem.dragging)
        active: false
        asynchronous: false
        onWantedChanged: if (wanted) active = true
        Component.onCompleted: if (wanted) active = true
    }

    Binding {
        target: Theme
        property: "palette"
        value: window.palette
    }

    KeyboardShortcuts {
        pivot: pivot
    }
    CopyAsShortcuts {
        currentPage: pivot.currentIndex
        windowContent: window.contentItem
    }

    // Every typed character of the window reaches the page unless a control took it first.
    FocusScope {
        id: keyRoot
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => window.characterTyped(event)

        SwipeView {
            id: pivot
            objectName: "PivotMain"
            anchors.fill: parent
            clip: true
            onCurrentIndexChanged: MainPage.Pivot_SelectionChanged(currentIndex)

            PageLoader { objectName: "Page0"; sourceComponent: Component { NumbersPage {} } }
            PageLoader { objectName: "Page1"; sourceComponent: Component { BitsPage {} } }
            PageLoader { objectName: "Page2"; sourceComponent: Component { TextPage {} } }
            PageLoader { objectName: "Page3"; sourceComponent: Component { ExpressionPage {} } }
            PageLoader { objectName: "Page4"; sourceComponent: Component { VariablesPage {} } }
        }
    }
}
