import QtQml 2.2

// The banner row's colours and images, read from the style section given as `section`
// (default_game_page.banner_component). Images are resolved through the UI style.
QtObject {
    property var section: ({})
    readonly property var _s: section || ({})

    function _img(name) { return name ? UIStyleManager.img(name) : "" }

    readonly property color header_bg_regular_color: _s.header_bg_regular_color || "#e61f2126"
    readonly property color header_text_color: _s.header_text_color || "#ffffff"
    readonly property color border_color: _s.border_color || "#33ffffff"
    readonly property color background_color: _s.background_color || "#1f2126"
    readonly property color shadow_color: _s.shadow_color || "#80000000"
    readonly property color sale_bg_color: _s.sale_bg_color || "#1f2126"
    readonly property color sale_text_color: _s.sale_text_color || "#ffffff"
    readonly property color percent_bg_color: _s.percent_bg_color || "#e8772e"
    readonly property color percent_color: _s.percent_color || "#ffffff"
    readonly property color price_text_color: _s.price_text_color || "#ffffff"
    readonly property color old_price_text_color: _s.old_price_text_color || "#99ffffff"
    readonly property string indicator_image: _img(_s.indicator_image)
    readonly property string indicator_pressed_image: _img(_s.indicator_pressed_image)
    readonly property string play_icon_image: _img(_s.play_icon_image)
    readonly property string placeholder_image: _img(_s.placeholder_image)
    readonly property string banner_description_image: _img(_s.banner_description_image)
    readonly property string external_link: _img(_s.external_link)
}
