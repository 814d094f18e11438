// The main window's controls as data: one row per control, laid out by one
// routine. Geometry is in twips inside the control's container.
#pragma once

#include <string_view>
#include <vector>

class QWidget;

namespace console {

struct EditionProfile;

enum class ControlKind {
    Label,
    GroupBox,
    Button,
    TextBox,           // one line, text centred
    MultiLineTextBox,  // vertical scroll bar, text left-aligned
    FixedList,         // drop-down, an entry can only be chosen
    EditableList,      // drop-down whose text can also be typed
};

enum class ControlFont {
    Window,  // the window's own font, "宋体" 14.25 pt
    Pt9,
    Pt10_5,
    Title,  // "宋体" 27.75 pt bold
};

// What of a row the edition decides.
enum class EditionRule {
    None,
    ShownWithModuleTemperature,  // hidden in editions without the module temperature
    PresentWithReset,            // absent from editions without the reset request
};

// Where a row's text or entries come from when they are not fixed.
enum class Content {
    Fixed,
    Deliverable,  // the text is the deliverable's name
    SensorTypes,  // the entries are the edition's sensor types
};

enum class TextColor { Default, Blue };

struct ControlRow {
    std::string_view name{};
    ControlKind kind{};
    std::string_view container{};  // empty: the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{};  // caption, or the initial text of a text box or editable list
    ControlFont font = ControlFont::Window;
    std::vector<std::string_view> entries{};
    std::string_view tooltip{};
    bool visible = true;
    EditionRule rule = EditionRule::None;
    Content content = Content::Fixed;
    TextColor color = TextColor::Default;
};

inline constexpr double kWindowFontPoints = 14.25;
inline constexpr int kWindowHeightTwips = 10395;

// Every control of the main window, containers before what they hold.
const std::vector<ControlRow>& mainWindowControls();

// Creates every control of the rows on the window, named by objectName, the
// edition's placements and rules applied. Lists start with no entry chosen.
void buildControls(QWidget& window, const EditionProfile& profile,
                   const std::vector<ControlRow>& rows);

}  // namespace console
