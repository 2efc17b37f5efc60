import QtQuick 2.10

// The hidden "Sound" tab: nothing to set.
Item {
    objectName: "sound_section"
    function init() {}
    function save() {}
    function reset() {}
}
