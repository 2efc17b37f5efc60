import QtQuick 2.10
import VAntel.ui 1.0

// PathView whose layout, children included, mirrors for right-to-left languages.
PathView {
    // Where the window is drawn by the processor, an automatic move takes one frame, not a slide.
    readonly property bool _moveAtOnce: SceneRenderer.software

    LayoutMirroring.enabled: ZivivodeManager.lang.rtl
    LayoutMirroring.childrenInherit: true

    // The automatic move to the next item: it slides in over highlightMoveDuration, or, where the
    // processor draws, takes the current place in one step, without an animation.
    function showNext() {
        if (count < 2)
            return
        if (_moveAtOnce)
            positionViewAtIndex((currentIndex + 1) % count, PathView.SnapPosition)
        else
            incrementCurrentIndex()
    }
}
