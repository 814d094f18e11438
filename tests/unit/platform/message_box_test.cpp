// The message boxes the programs show, offscreen: each box is looked at from
// inside its own event loop, then answered with its OK button.
#include "forms/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "widget_application.h"

namespace {

class QtMessageBoxesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { tq8test::ensureWidgetApplication(); }

    // Shows the box; look runs while it is open.
    static void showAndLook(const forms::MessageBoxRequest& request,
                            const std::function<void(QMessageBox&)>& look) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            look(*box);
            looked = true;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            EXPECT_NE(ok, nullptr);
            if (ok != nullptr) {
                ok->click();
            } else {
                box->reject();
            }
        });
        forms::QtMessageBoxes().show(request);
        EXPECT_TRUE(looked) << request.title;
    }

    // What a title bar takes at the least beside the title: a close button,
    // a window menu or icon of the same size, and the frame on both sides.
    static int leastTitleBarWidth(const QMessageBox& box) {
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const QStyle& style = *box.style();
        return QFontMetrics(font).horizontalAdvance(box.windowTitle()) +
               2 * style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box) +
               2 * style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
    }

    // The height the box's content needs at its width.
    static int neededHeight(QMessageBox& box) {
        QLayout& layout = *box.layout();
        return layout.hasHeightForWidth() ? layout.totalHeightForWidth(box.width())
                                          : layout.totalMinimumSize().height();
    }
};

const std::vector<forms::MessageBoxRequest> kBoxes = {
    {"复位成功", "tq8t_console", forms::MessageIcon::None},
    {"串口未打开!", "tq8r2_console", forms::MessageIcon::None},
    {"站地址无效!", "tq8r_console", forms::MessageIcon::Information},
    {"请先选择", "TQ8-R 温度变送模块调试软件 tq8r2_console", forms::MessageIcon::None},
    {std::string(60, 'x') + " " + std::string(600, 'y'), "tq8t_console",
     forms::MessageIcon::Warning},  // wider than the title, and wrapped
    {"请先选择", std::string(400, 't'), forms::MessageIcon::None},  // wider than the screen
};

TEST_F(QtMessageBoxesTest, ATitleBarWithTheCloseButtonOnly) {
    for (const forms::MessageBoxRequest& request : kBoxes) {
        showAndLook(request, [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle().toStdString(), request.title);
            EXPECT_EQ(box.text().toStdString(), request.text);
            const Qt::WindowFlags flags = box.windowFlags();
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << request.title;
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << request.title;
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << request.title;
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << request.title;
            EXPECT_TRUE(box.isModal());
        });
    }
}

TEST_F(QtMessageBoxesTest, WideEnoughForTheWholeTitleAndTheScreenHoldsIt) {
    for (const forms::MessageBoxRequest& request : kBoxes) {
        showAndLook(request, [&](QMessageBox& box) {
            const int screenWidth = box.screen()->availableGeometry().width();
            const int wanted = std::min(leastTitleBarWidth(box), screenWidth);
            EXPECT_GE(box.width(), wanted) << request.title;
            EXPECT_LE(box.width(), screenWidth) << request.title;
            EXPECT_GE(box.height(), neededHeight(box)) << request.title;

            // A new layout of its content keeps the width.
            const int width = box.width();
            QEvent layoutRequest(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(&box, &layoutRequest);
            EXPECT_EQ(box.width(), width) << request.title;
        });
    }
}

}  // namespace
