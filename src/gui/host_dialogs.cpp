#include "gui/host_dialogs.h"

#include "gui/convert.h"
#include "gui/file_filter.h"
#include "rtl/file_system.h"
#include "rtl/scratch_names.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace gui {

using namespace forms;

namespace {

QMessageBox::Icon iconOf(TMsgDlgType kind) {
    switch (kind) {
        case TMsgDlgType::mtError: return QMessageBox::Critical;
        case TMsgDlgType::mtWarning: return QMessageBox::Warning;
        case TMsgDlgType::mtInformation: return QMessageBox::Information;
        case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
        case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonKind {
    TMsgDlgBtn flag;
    int result;
    QMessageBox::StandardButton standard;
    const char* text;  // for the one button Qt has no standard for
};

// In the order the class library lays the buttons out.
constexpr ButtonKind kButtons[] = {
    {mbYes, mrYes, QMessageBox::Yes, nullptr},        {mbNo, mrNo, QMessageBox::No, nullptr},
    {mbOK, mrOk, QMessageBox::Ok, nullptr},           {mbCancel, mrCancel, QMessageBox::Cancel, nullptr},
    {mbAbort, mrAbort, QMessageBox::Abort, nullptr},  {mbRetry, mrRetry, QMessageBox::Retry, nullptr},
    {mbIgnore, mrIgnore, QMessageBox::Ignore, nullptr}, {mbAll, mrAll, QMessageBox::NoButton, "&All"},
};

// What a box closed with its close box answers: no answer at all (mrCancel) when it asks a
// question, OK when OK is all it offers.
int closedResult(TMsgDlgButtons buttons) { return buttons & (mbCancel | mbNo) ? mrCancel : mrOk; }

// The button that Escape presses, as the class library picks its cancel button.
int escapeResult(TMsgDlgButtons buttons) {
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

// Tells a close by the box's close box from a press of its escape button, which Qt reports alike.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closedByCloseBox() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        closed_ = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool closed_ = false;
};

}  // namespace

int showMessageBox(const MessageRequest& request, QWidget* parent) {
    QuestionBox box(parent);
    box.setIcon(iconOf(request.kind));
    box.setWindowTitle(qs(request.caption));
    box.setText(qs(request.text));
    box.setTextFormat(Qt::PlainText);
    TMsgDlgButtons buttons = request.buttons ? request.buttons : mbOK;
    std::map<QAbstractButton*, int> results;
    QAbstractButton* escape = nullptr;
    for (const ButtonKind& k : kButtons) {
        if (!(buttons & k.flag)) continue;
        QAbstractButton* b = k.text ? box.addButton(QString::fromLatin1(k.text), QMessageBox::AcceptRole)
                                    : box.addButton(k.standard);
        results[b] = k.result;
        if (k.result == escapeResult(buttons)) escape = b;
    }
    if (escape) box.setEscapeButton(escape);
    box.exec();
    if (box.closedByCloseBox()) return closedResult(buttons);
    auto it = results.find(box.clickedButton());
    return it == results.end() ? closedResult(buttons) : it->second;
}

bool showInputQuery(const std::string& caption, const std::string& prompt, std::string& value, QWidget* parent) {
    QInputDialog dlg(parent);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(qs(caption));
    dlg.setLabelText(qs(prompt));
    dlg.setTextValue(qs(value));
    if (dlg.exec() != QDialog::Accepted) return false;
    value = cp(dlg.textValue());
    return true;
}

namespace {

// Qt's own dialog greys its Save button out, without a word, while the typed name is longer than
// the folder's file system takes; the dialog then says why under the name, with the limit the save
// itself holds names to (the file system's less the room its scratch file needs).
void noteLongNames(QFileDialog& dlg) {
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    auto* name = dlg.findChild<QLineEdit*>("fileNameEdit");
    auto* grid = qobject_cast<QGridLayout*>(dlg.layout());
    if (!name || !grid) return;
    auto* label = new QLabel(&dlg);
    label->setObjectName("nameTooLongNote");
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    auto follow = [&dlg, label, name] {
        const int longest = rtl::longestRewritableName(cppath(dlg.directory().absolutePath()) + "/");
        const bool tooLong = static_cast<int>(cppath(name->text()).size()) > longest;
        label->setText(tooLong ? QString("The file name is too long: names in this folder can have at most %1 "
                                         "characters. Please choose a shorter name.")
                                     .arg(longest)
                               : QString());
        label->setVisible(tooLong);
    };
    QObject::connect(name, &QLineEdit::textChanged, label, follow);
    follow();
}

// The path of a file chosen in a dialog, as the file system spells it. Qt shows a name that is no
// UTF-8 (one in the old byte form, the texts' own bytes) with replacement characters, and such a
// name encoded again names no file: the proposed name, kept as it was, comes back with its own
// bytes, and a file picked from the folder is found among the folder's names as they are shown.
std::string chosenPath(const QString& chosen, const std::string& proposed) {
    if (!proposed.empty() && chosen == qpath(proposed)) return proposed;
    const std::string path = cppath(chosen);
    if (rtl::FileExists(path) || rtl::DirectoryExists(path)) return path;
    const std::string folder = rtl::ExtractFilePath(path);
    const QString wanted = QFileInfo(chosen).fileName();
    for (const std::string& name : rtl::ListFiles(folder, "*"))
        if (qpath(name) == wanted) return folder + name;
    return path;
}

}  // namespace

bool showFileDialog(FileDialogRequest& request, QWidget* parent) {
    QFileDialog dlg(parent, qs(request.title));
    dlg.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.save)
        dlg.setFileMode(QFileDialog::AnyFile);
    else if (request.allowMultiSelect)
        dlg.setFileMode(QFileDialog::ExistingFiles);
    else
        dlg.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (request.save && !request.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = toQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dlg.selectNameFilter(filters[index - 1]);
    }
    if (!request.defaultExt.empty()) dlg.setDefaultSuffix(qs(request.defaultExt));
    if (!request.initialDir.empty()) dlg.setDirectory(qpath(request.initialDir));
    if (request.save) noteLongNames(dlg);
    if (!request.fileName.empty()) dlg.selectFile(qpath(request.fileName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    request.fileName = chosenPath(dlg.selectedFiles().first(), request.fileName);
    const qsizetype chosen = filters.indexOf(dlg.selectedNameFilter());
    if (chosen >= 0) request.filterIndex = static_cast<int>(chosen) + 1;
    return true;
}

namespace {

void toPrinter(const PrinterInfo& info, QPrinter& printer) {
    if (!info.name.empty()) printer.setPrinterName(qs(info.name));
    printer.setCopyCount(std::max(1, info.copies));
    printer.setPageOrientation(info.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void fromPrinter(const QPrinter& printer, PrinterInfo& info) {
    info.name = cp(printer.printerName());
    info.copies = printer.copyCount();
    info.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
}

// The dialog fills its file field as it shows (with the file printed into last, a folder, or a
// name of its own), so the document's name goes in once it is up, in the folder the field names.
void offerPdfName(QPrintDialog& dialog, const QString& documentName) {
    const QString name = pdfFileName(documentName);
    if (name.isEmpty()) return;
    QTimer::singleShot(0, &dialog, [&dialog, name] {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!field) return;
        const QString shown = field->text();
        QString folder = shown.endsWith(QLatin1Char('/')) ? shown : QFileInfo(shown).path() + QLatin1Char('/');
        if (shown.isEmpty()) folder = QDir::homePath() + QLatin1Char('/');
        field->setText(folder + name);
    });
}

}  // namespace

QString pdfFileName(const QString& documentName) {
    QString name;
    for (const QChar c : documentName) name += c == QLatin1Char('/') || c.category() == QChar::Other_Control ? QChar('-') : c;
    const auto trimmable = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (!name.isEmpty() && trimmable(name.front())) name.remove(0, 1);
    while (!name.isEmpty() && trimmable(name.back())) name.chop(1);
    constexpr qsizetype kMostBytes = 200;
    while (name.toUtf8().size() > kMostBytes) name.chop(name.back().isLowSurrogate() && name.size() > 1 ? 2 : 1);
    while (!name.isEmpty() && trimmable(name.back())) name.chop(1);
    return name.isEmpty() ? QString() : name + QStringLiteral(".pdf");
}

bool showPrintDialog(PrinterInfo& info, QPrinter& printer, QWidget* parent) {
    toPrinter(info, printer);
    QPrintDialog dlg(&printer, parent);
    offerPdfName(dlg, printer.docName());
    if (dlg.exec() != QDialog::Accepted) return false;
    fromPrinter(printer, info);
    return true;
}

bool showPrinterSetupDialog(PrinterInfo& info, QPrinter& printer, QWidget* parent) {
    toPrinter(info, printer);
    QPageSetupDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    fromPrinter(printer, info);
    return true;
}

bool showFontDialog(TFont& font, QWidget* parent) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, toQFont(font), parent);
    if (!ok) return false;
    font = fromQFont(chosen, font);
    return true;
}

bool showColorDialog(TColor& color, QWidget* parent) {
    const QColor initial = toQColor(color);
    const QColor chosen = QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::black), parent);
    if (!chosen.isValid()) return false;
    color = fromQColor(chosen);
    return true;
}

}  // namespace gui
