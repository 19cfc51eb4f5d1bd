/*
 * Shows help documents in top-level windows, one for a document path, reused when the same path is
 * asked for again. DesktopHelp registers HelpWindows as the help viewer for as long as it lives,
 * and show() finds or makes the window and hands it the topic. Within a window, showTopic()
 * records where the reader was and present() only displays, so Back can call present() without
 * adding to the history.
 */
#include "platform/qt/help_window.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/qt/desktop_help.h"

namespace platform::qt {

// The window keeps its own copy of the document, so the caller's may go away. Closing the window
// only hides it, and the pointer in HelpWindows stays valid.
HelpWindow::HelpWindow(const HelpDocument& document)
    : QWidget(nullptr, Qt::Window), document_(document) {
    setWindowTitle(QString::fromStdString(document_.title.empty() ? "Help" : document_.title));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    back_->setEnabled(false);
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(this);
    topics_ = new QListWidget(splitter);
    for (const HelpTopic& topic : document_.topics) {
        auto* item = new QListWidgetItem(QString::fromStdString(topic.title), topics_);
        // The context number ties a row to its topic, both for clicks and for present() finding
        // the row.
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(topic.context));
    }
    text_ = new QTextBrowser(splitter);
    text_->setOpenLinks(false);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({180, 460});
    layout->addWidget(splitter, 1);
    resize(640, 440);

    connect(contents, &QPushButton::clicked, this,
            [this] { showTopic(document_.contents().context); });
    connect(back_, &QPushButton::clicked, this, [this] {
        if (history_.isEmpty()) return;
        unsigned long previous = history_.takeLast();
        // The entry is already off the history here, so a context without a topic is simply
        // dropped.
        if (const HelpTopic* topic = document_.topic(previous)) present(*topic);
        back_->setEnabled(!history_.isEmpty());
    });
    connect(topics_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toULongLong()); });
}

// An unknown context falls back to the contents topic.
void HelpWindow::showTopic(unsigned long context) {
    const HelpTopic* topic = document_.topic(context);
    if (!topic) topic = &document_.contents();
    // An empty text marks the first topic shown, as current_ starts at 0 and says nothing yet.
    // Showing 5, then 7, leaves 5 in the history; showing 7 again adds nothing.
    if (topic->context != current_ || text_->document()->isEmpty()) {
        if (!text_->document()->isEmpty()) history_.push_back(current_);
        back_->setEnabled(!history_.isEmpty());
    }
    present(*topic);
}

void HelpWindow::present(const HelpTopic& topic) {
    current_ = topic.context;
    // Titles and paragraphs are plain text; escaping makes "<" and "&" appear as written.
    QString html = "<h2>" + QString::fromStdString(topic.title).toHtmlEscaped() + "</h2>";
    for (const std::string& paragraph : topic.paragraphs)
        html += "<p>" + QString::fromStdString(paragraph).toHtmlEscaped() + "</p>";
    text_->setHtml(html);
    for (int i = 0; i < topics_->count(); ++i) {
        if (topics_->item(i)->data(Qt::UserRole).toULongLong() == topic.context) {
            // Keeps the list in step when Back or Contents chose the topic. The former signal
            // state is put back, not just switched on.
            bool was = topics_->blockSignals(true);
            topics_->setCurrentRow(i);
            topics_->blockSignals(was);
        }
    }
}

QString HelpWindow::topicText() const {
    return text_->toPlainText();
}

// The windows have no Qt parent, so this map owns them.
HelpWindows::~HelpWindows() {
    for (auto& [path, window] : windows_) delete window;
}

bool HelpWindows::show(const HelpDocument& document, const HelpTopic& topic) {
    // A new path gets a null entry, which the reference then fills in. An existing window keeps
    // the document it was made with.
    HelpWindow*& window = windows_[document.path];
    if (!window) window = new HelpWindow(document);
    window->showTopic(topic.context);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void HelpWindows::quit(const std::string& path) {
    auto it = windows_.find(path);
    if (it == windows_.end()) return;
    delete it->second;
    windows_.erase(it);
}

HelpWindow* HelpWindows::window(const std::string& path) const {
    auto it = windows_.find(path);
    return it == windows_.end() ? nullptr : it->second;
}

DesktopHelp::DesktopHelp() : windows_(std::make_unique<HelpWindows>()) {
    setHelpViewer(windows_.get());
}

DesktopHelp::~DesktopHelp() {
    // Runs before windows_ is destroyed, so the registered viewer does not outlive its object.
    setHelpViewer(nullptr);
}

bool DesktopHelp::run(const std::string& file, unsigned command, unsigned long context) {
    return WinHelp(file.c_str(), command, context) != 0;
}

}  // namespace platform::qt
