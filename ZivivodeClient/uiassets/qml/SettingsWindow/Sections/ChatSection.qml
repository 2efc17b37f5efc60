import QtQuick 2.10

// The hidden "Chat" tab: nothing to set.
Item {
    objectName: "chat_section"
    function init() {}
    function save() {}
    function reset() {}
}
