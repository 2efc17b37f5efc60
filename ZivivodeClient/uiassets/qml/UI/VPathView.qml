import QtQuick 2.10

// PathView whose layout, children included, mirrors for right-to-left languages.
PathView {
    LayoutMirroring.enabled: ZivivodeManager.lang.rtl
    LayoutMirroring.childrenInherit: true

    // Moves on to the next item: it slides in over highlightMoveDuration, or with `atOnce` it takes
    // the current place in one step, without an animation.
    function showNext(atOnce) {
        if (count < 2)
            return
        if (atOnce)
            positionViewAtIndex((currentIndex + 1) % count, PathView.SnapPosition)
        else
            incrementCurrentIndex()
    }
}
