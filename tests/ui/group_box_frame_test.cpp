// Group boxes draw their top frame line through the middle of their caption,
// so what the layout places under the caption sits inside the frame, clear of
// that line, in every edition and on the splash.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <memory>
#include <string>

#include "apps/editions/editions.h"
#include "console/frm_splash.h"
#include "listed_editions.h"
#include "support/window_harness.h"

namespace console {
namespace {

// The row of the box's top frame line as the box paints itself (its children
// left out), looked for near the right edge, away from the caption.
int topLineRow(QGroupBox& box) {
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = box.width() - 8;
    const QRgb background = image.pixel(x, 0);
    for (int y = 1; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) {
            return y;
        }
    }
    return -1;
}

// The two "Reset" buttons stand on the frame line by design.
bool onTheFrameByDesign(const QWidget& child) {
    return child.objectName() == "Command24" || child.objectName() == "Command56";
}

void expectFrameThroughCaption(QWidget& window) {
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(&window)) {
            continue;
        }
        SCOPED_TRACE(box->objectName().toStdString());
        const int line = topLineRow(*box);
        const int captionMiddle = QFontMetrics(box->font()).height() / 2;
        EXPECT_NEAR(line, captionMiddle, 2);
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(box)) {
                continue;
            }
            if (onTheFrameByDesign(*child)) {
                EXPECT_EQ(child->y(), 0) << child->objectName().toStdString();
                continue;
            }
            // The etched line is two pixels high.
            EXPECT_GT(child->y(), line + 1) << child->objectName().toStdString();
        }
    }
}

TEST(GroupBoxFrameTest, ControlsUnderTheCaptionSitInsideTheFrame) {
    for (const std::string& edition : tq8test::listedEditionNames()) {
        SCOPED_TRACE(edition);
        testing::WindowHarness h;
        h.pcomm.openOnly({1});
        std::unique_ptr<frmMain> window = h.open(apps::profileNamed(edition));
        window->show();
        QCoreApplication::processEvents();
        expectFrameThroughCaption(*window);
    }
}

TEST(GroupBoxFrameTest, TheSplashFrameRunsThroughItsCaptionToo) {
    testing::WindowHarness h;
    SplashAutoClose = false;
    frmSplash splash(apps::profileNamed("tq8t_console"), h.services,
                     [] { return static_cast<QWidget*>(nullptr); });
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    splash.show();
    QCoreApplication::processEvents();
    expectFrameThroughCaption(splash);
}

}  // namespace
}  // namespace console
