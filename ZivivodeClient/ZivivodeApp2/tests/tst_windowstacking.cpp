#include "testwaits.h"
#include "windows/windowcontroller.h"
#include "xvfbserver.h"

#include <QRasterWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <memory>

// Stacking on an X server without a window manager, where a raise is what the server does and no
// manager puts a dialog back over its window.
class tst_WindowStacking : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;

    // The windows' order on the server, from the bottom up, as far as they are listed.
    QList<WId> stacking(const QList<QWindow *> &windows) const
    {
        // Qt sends its requests when its event loop is about to wait, which a test's may never do.
        QGuiApplication::sync();
        QList<WId> order;
        const xcb_query_tree_cookie_t cookie = xcb_query_tree(m_connection, m_root);
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(xcb_query_tree_reply(m_connection, cookie, nullptr), &free);
        if (!tree)
            return order;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            for (QWindow *window : windows) {
                if (window->winId() == children[i])
                    order << window->winId();
            }
        }
        return order;
    }

    static void waitShown(QWindow *window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window, ZivivodeTest::EventTimeout));
    }

private slots:
    void initTestCase()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        QVERIFY(m_connection && !xcb_connection_has_error(m_connection));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    void cleanupTestCase()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    void dialogsStayOverTheirWindow_data()
    {
        QTest::addColumn<int>("modality");
        QTest::newRow("modal message") << int(Qt::ApplicationModal);
        QTest::newRow("plain dialog") << int(Qt::NonModal);
    }

    void dialogsStayOverTheirWindow()
    {
        QFETCH(int, modality);
        QRasterWindow main;
        main.resize(400, 300);
        QRasterWindow dialog;
        dialog.resize(200, 100);
        dialog.setTransientParent(&main);
        dialog.setModality(Qt::WindowModality(modality));
        QRasterWindow other; // no dialog of the main window's: stays where it is
        other.resize(100, 100);
        other.show();
        main.show();
        waitShown(&main);
        dialog.show();
        waitShown(&dialog);
        const QList<QWindow *> windows{&other, &main, &dialog};
        QCOMPARE(stacking(windows), (QList<WId>{other.winId(), main.winId(), dialog.winId()}));

        // A plain raise stacks the window over its own dialog.
        main.raise();
        QCOMPARE(stacking(windows), (QList<WId>{other.winId(), dialog.winId(), main.winId()}));

        QWindow *active = WindowController::raiseWithDialogs(&main);
        QCOMPARE(stacking(windows), (QList<WId>{other.winId(), main.winId(), dialog.winId()}));
        QCOMPARE(active, modality == Qt::NonModal ? nullptr : &dialog);

        // A hidden dialog is left alone.
        dialog.hide();
        QCOMPARE(WindowController::raiseWithDialogs(&main), nullptr);
    }
};

int main(int argc, char *argv[])
{
    return execTestOnXvfb<tst_WindowStacking>(argc, argv);
}

#include "tst_windowstacking.moc"
