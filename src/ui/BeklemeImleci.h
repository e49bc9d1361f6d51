#pragma once
// Keeps the wait cursor for a block of work and gives it back however the block ends.
#include <QApplication>

namespace qx::ui {

struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;
};

}  // namespace qx::ui
