import QtQuick 2.10
import VantelSDK 1.0

// Image that shows a placeholder while it has no address, shows remote addresses directly and
// takes local ones through the on-disk image cache.
AnimatedImage {
    id: image

    property string imageSource: ""
    property bool isLocal: false
    property string placeholder: ""
    property bool _completed: false

    function _fileUrl(path) {
        if (path.indexOf("file:") === 0 || path.indexOf("qrc:") === 0)
            return path
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    function _refresh() {
        if (!_completed)
            return
        if (imageSource === "")
            source = placeholder
        else if (!isLocal)
            source = imageSource
        else
            cacher.getSource(imageSource, true)
    }

    cache: false
    playing: status === AnimatedImage.Ready
    source: placeholder

    // An address that cannot be loaded shows the placeholder.
    onStatusChanged: {
        if (status === AnimatedImage.Error && source.toString() !== placeholder)
            source = placeholder
    }
    onImageSourceChanged: _refresh()
    onIsLocalChanged: _refresh()
    onPlaceholderChanged: if (imageSource === "") source = placeholder
    Component.onCompleted: {
        _completed = true
        _refresh()
    }

    VImageCacher {
        id: cacher
        onFileLoaded: image.source = image._fileUrl(path)
        onFileNotLoaded: image.source = image.placeholder
    }
}
