// The programs' own Song face against their windows: it holds every character
// the main window and the splash show once loaded, and their controls draw
// with it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "apps/editions/editions.h"
#include "console/frm_splash.h"
#include "console/song_font.h"
#include "listed_editions.h"
#include "resources/song_face.h"
#include "support/window_harness.h"

namespace console {
namespace {

using testing::shownText;
using testing::WindowHarness;

// Every text a window shows: its caption, its controls' texts and every
// entry of its lists.
QStringList shownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        texts << shownText(w);
        if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->itemText(i);
            }
        }
    }
    return texts;
}

class SongSubsetTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (TQ8_SONG_SUBSET_CUT == 0) {
            GTEST_SKIP() << "this build cut no subset (no " << TQ8_SONG_FONT_FILE
                         << " or no fontTools)";
        }
        QFile file(QString::fromLatin1(songface::kResourcePath));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        face_.loadFromData(file.readAll(), 12, QFont::PreferDefaultHinting);
        ASSERT_TRUE(face_.isValid()) << "the build holds no usable subset";
        ASSERT_EQ(face_.familyName(), songface::family());
    }

    // Every control with a text draws in the subset, and the subset has
    // each of the text's characters.
    void expectDrawnFromSubset(const QWidget& window) {
        for (const QWidget* w : window.findChildren<QWidget*>()) {
            if (!shownText(w).isEmpty()) {
                EXPECT_EQ(QFontInfo(w->font()).family(), songface::family())
                    << w->objectName().toStdString();
            }
        }
        for (const QString& text : shownTexts(window)) {
            for (const uint c : text.toUcs4()) {
                EXPECT_TRUE(face_.supportsCharacter(c))
                    << "U+" << std::hex << c << " of \"" << text.toStdString() << "\"";
            }
        }
    }

    WindowHarness h;
    QRawFont face_;
};

TEST_P(SongSubsetTest, MainWindowAndSplashDrawEveryTextFromTheSubset) {
    const EditionProfile& profile = apps::profileNamed(GetParam());
    const std::unique_ptr<frmMain> window = h.open(profile);
    expectDrawnFromSubset(*window);
    frmSplash splash(profile, h.services, [] { return nullptr; });
    expectDrawnFromSubset(splash);
}

INSTANTIATE_TEST_SUITE_P(Editions, SongSubsetTest,
                         ::testing::ValuesIn(tq8test::listedEditionNames()),
                         tq8test::EditionTestName());

// A character beyond the subset comes from the system's faces, glyph by glyph,
// as it would without one.
TEST(SongSubsetFallback, CharacterBeyondTheSubsetComesFromTheSystemFace) {
    testing::ensureApplication();
    const QFont font = songFont(14.25);
    const QString beyond = QStringLiteral("龍");
    const QList<QGlyphRun> runs = [&] {
        QTextLayout layout(beyond, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        return layout.glyphRuns();
    }();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_NE(runs[0].rawFont().familyName(), songface::family());
    EXPECT_NE(runs[0].glyphIndexes().value(0), 0u) << "drawn as a missing glyph";
}

}  // namespace
}  // namespace console
