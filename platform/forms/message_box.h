// Modal message boxes, behind a seam so that tests can answer them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

enum class MessageIcon { None, Information, Warning, Critical };

struct MessageBoxRequest {
    std::string text;
    std::string title;  // always set explicitly by the caller
    MessageIcon icon = MessageIcon::None;
};

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows the box with an OK button and returns when it has been answered.
    virtual void show(const MessageBoxRequest& request) = 0;
};

// Production: a modal QMessageBox.
class QtMessageBoxes : public MessageBoxService {
  public:
    void show(const MessageBoxRequest& request) override;
};

// Test double: records every box and answers it at once; an optional hook
// runs while the "box is open", for tests that look at what happens meanwhile.
class RecordingMessageBoxes : public MessageBoxService {
  public:
    void show(const MessageBoxRequest& request) override {
        shown.push_back(request);
        if (whileOpen) {
            whileOpen(request);
        }
    }
    std::vector<MessageBoxRequest> shown;
    std::function<void(const MessageBoxRequest&)> whileOpen;
};

}  // namespace forms
