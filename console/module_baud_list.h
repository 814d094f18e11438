// Keeps the module-baud list bt off "43000": on every change of its selection
// or text, and when the focus leaves it, position 8 becomes position 5.
#pragma once

namespace console {

class frmMain;

// Does nothing for a window without bt.
void connectModuleBaudList(frmMain& window);

}  // namespace console
