import QtQuick 2.10
import QtTest 1.2
import "qrc:/qml/MainWindow/NewsWindow/NewsHtml.js" as NewsHtml

TestCase {
    name: "NewsHtml"

    readonly property string newsStyle: "<style>body { color: white; }</style>"
    // The hide-scroll-bar style as it lands in the head: its line break stays in the body.
    readonly property string hide: "<style>\n::-webkit-scrollbar { \n    display: none; \n}\n</style>"
    readonly property string prefix: "<!DOCTYPE html><html lang='en'><head> <meta charset='UTF-8'> "
                                     + "<meta name='viewport' content='width=device-width, initial-scale=1.0'> <title>Document</title>"

    function cleanup() {
        compare(qmlWarningLog.take(), [])
    }

    function test_page_data() {
        var marker = "<!-- [NO DEFAULT CSS] -->"
        return [
            { tag: "plain text",
              text: "<p>Hello</p>",
              page: prefix + newsStyle + hide + "</head><body>\n<p>Hello</p></body></html>" },
            { tag: "marker, plain text",
              text: marker + "<p>Hi</p>",
              page: prefix + hide + "</head><body>\n" + marker + "<p>Hi</p></body></html>" },
            { tag: "own head and body",
              text: "<html><head><title>T</title></head><body><iframe src=\"//v.test/e\"></iframe></body></html>",
              page: prefix + newsStyle + hide + "</head><body><html><head>\n\n\n<title>T</title></head><body>"
                    + "<iframe src=\"https://v.test/e\"></iframe></body></html></body></html>" },
            { tag: "own head with marker keeps its styles",
              text: "<head><style>p{}</style>" + marker + "</head><body>x</body>",
              page: prefix + hide + "<style>p{}</style></head><body><head>\n\n" + marker + "</head><body>x</body></body></html>" },
            { tag: "fix comment removed once",
              text: "a// fix h tegs sizesb// fix h tegs sizes",
              page: prefix + newsStyle + hide + "</head><body>\nab// fix h tegs sizes</body></html>" },
            { tag: "unclosed style takes the rest",
              text: "x<style>p{}",
              page: prefix + newsStyle + hide + "<style>p{}</head><body>\nx</body></html>" },
            { tag: "new windows stay",
              text: "<a target=\"_blank\" href=\"https://a.test\">a</a>",
              page: prefix + newsStyle + hide + "</head><body>\n<a target=\"_self\" href=\"https://a.test\">a</a></body></html>" },
        ]
    }

    function test_page(data) {
        compare(NewsHtml.buildPage(data.text, newsStyle), data.page)
    }
}
