#pragma once

#include "windows/PageWindow.h"

// The right page: shows CurrentPage + 1, on screen exactly while the book is open.
class frmRight : public PageWindow {
    Q_OBJECT
public:
    explicit frmRight(Book& book);

    bool IsBookOpen() const override { return !isHidden(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
