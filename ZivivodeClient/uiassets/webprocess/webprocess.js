.pragma library

// Whether a window with these limits can change its size at all.
function checkResize(maxWidth, maxHeight, minWidth, minHeight) {
    return maxWidth !== minWidth && maxHeight !== minHeight
}

function getWidth(width, limit) {
    return Math.min(width, limit)
}

function getHeight(height, limit) {
    return Math.min(height, limit)
}
