#include "menus/FileDialogWidth.h"

#include <algorithm>

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace {

// Room the name column keeps for the files' names.
constexpr int NameColumnChars = 24;

// The detail view's columns after the name: size, type, date.
enum Column { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// The widest cell a column of a folder of books shows, before the files are
// listed: the files come in only after the dialog has been shown, and a
// dialog that grew then would jump under the user's eyes.
QStringList LikelyCells(int column)
{
    const QLocale locale = QLocale::system();
    switch (column) {
    case SizeColumn: return {locale.formattedDataSize(999), locale.formattedDataSize(1023 * 1024 + 1013)};
    case TypeColumn: return {QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()};
    case DateColumn:
        return {locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat)};
    default: return {};
    }
}

int CellWidth(const QTreeView& view, const QString& text)
{
    // The item delegate's text margins, as Qt's styles draw a cell.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin + 4;
}

int ColumnWidth(const QTreeView& view, int column)
{
    int width = std::max(view.header()->sectionSizeHint(column),
                         static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column));
    for (const QString& cell : LikelyCells(column)) {
        width = std::max(width, CellWidth(view, cell));
    }
    return width;
}

// Fits the columns after the name; returns how much wider the view must be
// to show them without cutting.
int FitColumns(QTreeView& view)
{
    QHeaderView& header = *view.header();
    // The names take whatever the other columns leave.
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    int wanted = std::max(header.sectionSizeHint(0),
                          view.fontMetrics().averageCharWidth() * NameColumnChars);
    for (int column = 1; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) {
            continue;
        }
        const int width = ColumnWidth(view, column);
        header.resizeSection(column, width);
        wanted += width;
    }
    wanted += view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth();
    return std::max(0, wanted - view.width());
}

// A place with a long name must not take the files' room on a small screen.
int SideBarShortfall(QListView& sideBar, int screenWidth)
{
    const int wanted = std::min(sideBar.sizeHintForColumn(0) + 2 * sideBar.frameWidth() +
                                    sideBar.verticalScrollBar()->sizeHint().width(),
                                screenWidth / 4);
    const int shortfall = std::max(0, wanted - sideBar.width());
    sideBar.setMinimumWidth(std::max(sideBar.minimumWidth(), wanted));
    return shortfall;
}

}  // namespace

void FileDialogWidth::Fit(QFileDialog& dialog)
{
    // The widgets have their sizes only once the dialog's layout has run.
    dialog.ensurePolished();
    dialog.adjustSize();
    if (QLayout* layout = dialog.layout()) {
        layout->activate();
    }
    const QScreen* screen = dialog.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
    int shortfall = 0;
    if (auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        shortfall += SideBarShortfall(*sideBar, screenWidth);
    }
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view != nullptr) {
        shortfall += FitColumns(*view);
    }
    // Room is left for the window manager's frame, whose size is not known
    // before the dialog is mapped.
    const int width = std::min(dialog.width() + shortfall, screenWidth * 19 / 20);
    dialog.resize(width, dialog.height());
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view != nullptr && model != nullptr) {
        // A folder's unusual cells widen their columns, never the dialog.
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view,
                         [view] { FitColumns(*view); });
    }
}
