// GetFileOpenName and GetFileSaveName on screen: Qt's own (non-native) file dialog with the runtime's filters.
#include <QFileDialog>

#include "platform/gui/dialogs/dialogs.h"
#include "platform/render/font.h"
#include "platform/runtime/presenter/ui.h"

namespace gui {
namespace {

QString name_filter(const rt::String& description, const rt::String& pattern) {
    QString p = render::to_qstring(pattern);
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    return render::to_qstring(description) + QStringLiteral(" (") + p.trimmed() + QLatin1Char(')');
}

// The one extension of a name filter ("PDF (*.pdf)" gives "pdf"); "" for none or several.
QString extension_of(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !filter.endsWith(QLatin1Char(')'))) return {};
    const QString patterns = filter.mid(open + 1, filter.size() - open - 2).trimmed();
    if (!patterns.startsWith(QStringLiteral("*."))) return {};
    const QString ext = patterns.mid(2);
    const bool one = !ext.isEmpty() && !ext.contains(QLatin1Char(' ')) && !ext.contains(QLatin1Char('*')) &&
                     !ext.contains(QLatin1Char('.'));
    return one ? ext : QString();
}

// A save dialog with a default extension gives a name typed without one the extension of the filter chosen
// (the default one when the filter names several), before it checks for an existing file.
class SaveOrOpenDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QString fallback_suffix;

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && !fallback_suffix.isEmpty()) {
            const QString ext = extension_of(selectedNameFilter());
            setDefaultSuffix(ext.isEmpty() ? fallback_suffix : ext);
        }
        QFileDialog::accept();
    }
};

}  // namespace

rt::FileDialogAnswer run_file_dialog(const rt::FileDialogRequest& request, QWidget* owner) {
    const auto pairs = rt::parse_file_filter(request.filter);
    if (pairs.empty() && !request.filter.empty()) return {-1, {}};
    SaveOrOpenDialog dialog(owner, render::to_qstring(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == rt::FileDialogKind::save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [description, pattern] : pairs) filters << name_filter(description, pattern);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    const QString suffix = render::to_qstring(request.default_ext).trimmed();
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    dialog.fallback_suffix = suffix;
    if (!request.path.empty()) dialog.selectFile(render::to_qstring(request.path));
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {0, {}};
    return {1, render::from_qstring(dialog.selectedFiles().front())};
}

}  // namespace gui
