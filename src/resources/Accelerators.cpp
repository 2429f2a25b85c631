// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Accelerators.h"

#include "resources/CommandIds.h"

const std::vector<Accelerator>& AcceleratorResource(unsigned nID) {
    static const std::vector<Accelerator> mainFrame{
        {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
        {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
        {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
        {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {QKeyCombination(Qt::Key_F10), ID_EXPENSE_LOG},
        {QKeyCombination(Qt::Key_F2), ID_LOG_ENTRY},
        {QKeyCombination(Qt::Key_F3), ID_MAINTENANCE_ENTRY},
        {QKeyCombination(Qt::Key_F4), ID_EXPENSE_ENTRY},
        {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
        {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
        {QKeyCombination(Qt::Key_F7), ID_LOG_SHEET},
        {QKeyCombination(Qt::Key_F8), ID_TRIP_LOG},
        {QKeyCombination(Qt::Key_F9), ID_MAINTENANCE_LOG},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
        {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
        {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
    };
    static const std::vector<Accelerator> none;
    return nID == IDR_MAINFRAME ? mainFrame : none;
}
