#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVector>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/services/help_engine.h"

namespace platform::qt {

// A window that shows one help document: its topics listed on the left,
// the chosen topic on the right, with Contents and Back.
class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(const HelpDocument& document);

    void showTopic(unsigned long context);
    unsigned long currentContext() const { return current_; }
    QString topicText() const;

  private:
    void present(const HelpTopic& topic);

    HelpDocument document_;
    QListWidget* topics_;
    QTextBrowser* text_;
    QPushButton* back_;
    QVector<unsigned long> history_;
    unsigned long current_ = 0;
};

// The desktop's help viewer: one help window per document.
class HelpWindows : public HelpViewer {
  public:
    ~HelpWindows() override;
    bool show(const HelpDocument& document, const HelpTopic& topic) override;
    void quit(const std::string& path) override;
    // The window showing a document, or null.
    HelpWindow* window(const std::string& path) const;

  private:
    std::map<std::string, HelpWindow*> windows_;
};

}  // namespace platform::qt
