// The window calls over a real Qt window, offscreen: what they set is read
// back from the window itself.
#include "win/window_layering.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include "widget_application.h"

namespace {

using namespace win;

class WindowLayeringTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { tq8test::ensureWidgetApplication(); }

    bool has(Qt::WindowType flag) const { return window.windowFlags().testFlag(flag); }

    QWidget window;
};

TEST_F(WindowLayeringTest, KeepsTheExtendedStyleBitsWithTheWindow) {
    EXPECT_EQ(GetWindowLongA(&window, GWL_EXSTYLE), 0);
    EXPECT_EQ(SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TRANSPARENT | 0x100), 0);
    EXPECT_EQ(GetWindowLongA(&window, GWL_EXSTYLE), WS_EX_LAYERED | WS_EX_TRANSPARENT | 0x100);
    EXPECT_TRUE(has(Qt::WindowTransparentForInput));

    EXPECT_EQ(SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_LAYERED),
              WS_EX_LAYERED | WS_EX_TRANSPARENT | 0x100);
    EXPECT_FALSE(has(Qt::WindowTransparentForInput));

    // Topmost comes from SetWindowPos alone.
    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TOPMOST);
    EXPECT_EQ(GetWindowLongA(&window, GWL_EXSTYLE), 0);
    EXPECT_FALSE(has(Qt::WindowStaysOnTopHint));

    QWidget other;
    EXPECT_EQ(GetWindowLongA(&other, GWL_EXSTYLE), 0);
    EXPECT_EQ(SetWindowLongA(&window, -16, 0x123), 0);
    EXPECT_EQ(GetWindowLongA(&window, -16), 0);
    EXPECT_EQ(GetWindowLongA(nullptr, GWL_EXSTYLE), 0);
}

TEST_F(WindowLayeringTest, ALayeredWindowTakesItsOpacityFromTheAlpha) {
    EXPECT_FALSE(SetLayeredWindowAttributes(&window, 0, 128, LWA_ALPHA));
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);

    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_LAYERED);
    for (const int alpha : {0, 1, 128, 254, 255}) {
        EXPECT_TRUE(
            SetLayeredWindowAttributes(&window, 0, static_cast<std::uint8_t>(alpha), LWA_ALPHA));
        EXPECT_DOUBLE_EQ(window.windowOpacity(), alpha / 255.0) << alpha;
    }
    // Without LWA_ALPHA the opacity stays.
    EXPECT_TRUE(SetLayeredWindowAttributes(&window, 0x00FFFFFF, 10, LWA_COLORKEY));
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    SetLayeredWindowAttributes(&window, 0, 51, LWA_ALPHA);
    SetWindowLongA(&window, GWL_EXSTYLE, 0);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST_F(WindowLayeringTest, TopmostOrNotLeavesAShownWindowShownInItsPlace) {
    window.setGeometry(120, 90, 300, 200);
    window.show();
    const QRect place = window.geometry();

    EXPECT_TRUE(SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(has(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(GetWindowLongA(&window, GWL_EXSTYLE), WS_EX_TOPMOST);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);

    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);

    EXPECT_TRUE(SetWindowPos(&window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_FALSE(has(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(GetWindowLongA(&window, GWL_EXSTYLE), WS_EX_TRANSPARENT);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);

    EXPECT_FALSE(SetWindowPos(nullptr, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(window.geometry(), place);
}

TEST_F(WindowLayeringTest, AnotherInsertAfterLeavesTheOrderButStillMovesAndSizes) {
    window.setGeometry(120, 90, 300, 200);
    window.show();
    SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    QWidget other;
    constexpr std::intptr_t kTop = 0;
    constexpr std::intptr_t kBottom = 1;
    for (const std::intptr_t insertAfter :
         {kTop, kBottom, reinterpret_cast<std::intptr_t>(&other)}) {
        window.setGeometry(120, 90, 300, 200);
        const QRect place = window.geometry();
        EXPECT_TRUE(SetWindowPos(&window, insertAfter, 10, 20, 30, 40, SWP_NOMOVE | SWP_NOSIZE));
        EXPECT_EQ(window.geometry(), place) << insertAfter;

        EXPECT_TRUE(SetWindowPos(&window, insertAfter, 40, 30, 250, 150, 0));
        EXPECT_EQ(window.pos(), QPoint(40, 30)) << insertAfter;
        EXPECT_EQ(window.size(), QSize(250, 150)) << insertAfter;
        EXPECT_TRUE(has(Qt::WindowStaysOnTopHint)) << insertAfter;
        EXPECT_TRUE(window.isVisible()) << insertAfter;
    }
}

TEST_F(WindowLayeringTest, WithoutNoMoveAndNoSizeTheWindowMovesAndSizes) {
    window.setGeometry(120, 90, 300, 200);
    SetWindowPos(&window, HWND_TOPMOST, 40, 30, 250, 150, 0);
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_EQ(window.size(), QSize(250, 150));
    SetWindowPos(&window, HWND_TOPMOST, 0, 0, 400, 300, SWP_NOMOVE);
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(WindowLayeringTest, AHiddenWindowStaysHidden) {
    SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(has(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(has(Qt::WindowTransparentForInput));
}

TEST_F(WindowLayeringTest, AWindowNeverShownGetsItsOwnPlaceAndSizeWhenFirstShown) {
    // Its own size: what its content asks for.
    auto* content = new QWidget(&window);
    content->setFixedSize(333, 222);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(content);

    SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    SetWindowPos(&window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(window.testAttribute(Qt::WA_Resized));

    window.show();
    EXPECT_EQ(window.size(), window.sizeHint());
    EXPECT_TRUE(has(Qt::WindowTransparentForInput));
}

TEST_F(WindowLayeringTest, AWindowHiddenAfterShowingKeepsItsPlaceAndSize) {
    window.setGeometry(120, 90, 300, 200);
    window.show();
    window.hide();
    const QRect place = window.geometry();
    SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.geometry(), place);
    window.show();
    EXPECT_EQ(window.geometry(), place);
}

}  // namespace
