// Each edition's splash holds its group box and two labels and nothing else,
// shows the edition's product text and picture, and every text it shows can
// be read at its designed size.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "apps/editions/editions.h"
#include "console/frm_splash.h"
#include "console/splash_picture.h"
#include "listed_editions.h"
#include "resources/artwork_resources.h"
#include "support/window_harness.h"
#include "tools/artwork/artwork.h"

namespace console {
namespace {

class SplashEveryControlTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        SplashAutoClose = false;
        splash = std::make_unique<frmSplash>(apps::profileNamed(GetParam()), h.services,
                                             [] { return static_cast<QWidget*>(nullptr); });
        splash->setAttribute(Qt::WA_DeleteOnClose, false);
    }

    testing::WindowHarness h;
    std::unique_ptr<frmSplash> splash;
};

TEST_P(SplashEveryControlTest, NothingButTheDesignedControls) {
    struct Placed {
        const char* name;
        const char* container;
    };
    for (const Placed p :
         {Placed{"Frame1", "frmSplash"}, Placed{"Label1", "Frame1"}, Placed{"labURL", "Frame1"}}) {
        SCOPED_TRACE(p.name);
        const auto found = splash->findChildren<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->parentWidget()->objectName(), QString::fromLatin1(p.container));
    }
    for (QWidget* child : splash->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        EXPECT_TRUE(name == "Frame1" || name == "Label1" || name == "labURL")
            << "unlisted " << child->metaObject()->className() << " \"" << name.toStdString()
            << "\"";
    }
    // The group box has no font of its own and takes the window's.
    for (const char* name : {"Label1", "labURL", "Frame1"}) {
        const QFont font = splash->findChild<QWidget*>(QString::fromLatin1(name))->font();
        EXPECT_EQ(font.families().value(0), QStringLiteral("宋体")) << name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9) << name;
    }
}

TEST_P(SplashEveryControlTest, TheEditionsProductTextAndPicture) {
    struct Splash {
        const char* edition;
        const char* text;
        const char* picture;
    };
    // TQ8-R2's program names TQ8-R, as its module's documents do.
    const Splash designs[] = {
        {"tq8t_console", "TQ8-T温度变送模块调试软件 Corvane V1.0", artwork::kSplashThermocouple},
        {"tq8r2_console", "TQ8-R 温度变送模块调试软件 Corvane V1.0", artwork::kSplashRtd},
        {"tq8r_console", "TQ8-R 温度变送模块调试软件 Corvane V1.0", artwork::kSplashRtd},
    };
    const auto design = std::find_if(std::begin(designs), std::end(designs),
                                     [](const Splash& d) { return GetParam() == d.edition; });
    ASSERT_NE(design, std::end(designs)) << "no splash written down";
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8(design->text));

    const QImage picture = console::splashPicture(design->picture);
    ASSERT_EQ(picture.size(), QSize(800, 641));
    const QImage other =
        console::splashPicture(design->picture == artwork::kSplashRtd ? artwork::kSplashThermocouple
                                                                      : artwork::kSplashRtd);
    EXPECT_NE(picture, other);
    const QImage shown = splash->grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(400, 300), QPoint(120, 520), QPoint(799, 640)}) {
        EXPECT_EQ(shown.pixelColor(p).rgb(), picture.pixelColor(p).rgb()) << p.x() << "," << p.y();
    }
}

TEST_P(SplashEveryControlTest, ProductTextAddressAndTitleCanBeRead) {
    for (const char* name : {"Label1", "labURL"}) {
        SCOPED_TRACE(name);
        auto* label = splash->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(metrics.tightBoundingRect(label->text()).height(),
                  label->contentsRect().height());
        // Inside the group box, so nothing of it is cut at the box's edges.
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
    }

    auto* frame = splash->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), title.width());
    // The box's lower edge may pass the window's; its title and labels may not.
    EXPECT_LE(frame->y() + title.bottom(), splash->height());
    auto* label = splash->findChild<QLabel*>(QStringLiteral("labURL"));
    EXPECT_LE(frame->y() + label->geometry().bottom(), splash->height());
}

// Each picture is stored compressed and loses nothing: it inflates to the
// generator's drawing, pixel for pixel.
TEST(SplashPicture, StoredCompressedAndTheDrawingPixelForPixel) {
    testing::ensureApplication();
    const struct {
        const char* path;
        artwork::Sensor sensor;
    } pictures[] = {{artwork::kSplashThermocouple, artwork::Sensor::Thermocouple},
                    {artwork::kSplashRtd, artwork::Sensor::Rtd}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.path);
        const QResource stored(QString::fromLatin1(p.path));
        EXPECT_NE(stored.compressionAlgorithm(), QResource::NoCompression);
        EXPECT_LT(stored.size(), stored.uncompressedSize() / 4);
        const QImage drawn = artwork::drawSplash(p.sensor);
        const QImage picture = splashPicture(p.path);
        ASSERT_EQ(picture.size(), drawn.size());
        EXPECT_TRUE(picture.convertToFormat(drawn.format()) == drawn);
    }
}

// Anything but a picture of the designed size gives no image rather than one
// read past its data.
TEST(SplashPicture, NoImageFromAPathWithoutSuchAPicture) {
    for (const char* path : {":/tq8/no_such_picture.rgb", artwork::kIcon, ""}) {
        EXPECT_TRUE(splashPicture(path).isNull()) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SplashEveryControlTest,
                         ::testing::ValuesIn(tq8test::listedEditionNames()),
                         tq8test::EditionTestName());

}  // namespace
}  // namespace console
