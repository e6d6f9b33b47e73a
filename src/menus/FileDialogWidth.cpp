#include "menus/FileDialogWidth.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace {

// Room the name column keeps for the files' names.
constexpr int NameColumnChars = 24;

int ColumnWidth(const QTreeView& view, int column)
{
    return std::max(view.header()->sectionSizeHint(column), static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column));
}

// How much wider the view must be to show its columns without cutting.
int ColumnShortfall(QTreeView& view)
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

void Widen(QFileDialog& dialog, int by)
{
    if (by <= 0) {
        return;
    }
    int width = dialog.width() + by;
    if (const QScreen* screen = dialog.screen()) {
        // Room is left for the window manager's frame, whose size is not
        // known before the dialog is mapped.
        width = std::min(width, screen->availableGeometry().width() * 19 / 20);
    }
    dialog.resize(width, dialog.height());
}

void FitColumns(QFileDialog& dialog)
{
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        Widen(dialog, ColumnShortfall(*view));
    }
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
    int shortfall = 0;
    if (auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        const QScreen* screen = dialog.screen();
        shortfall += SideBarShortfall(*sideBar, screen ? screen->availableGeometry().width() : 1024);
    }
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        shortfall += ColumnShortfall(*view);
    }
    Widen(dialog, shortfall);
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                         [&dialog] { FitColumns(dialog); });
    }
}
