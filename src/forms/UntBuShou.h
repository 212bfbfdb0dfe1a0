#pragma once
// The radical picker: the radical table as a grid, one block of rows per stroke count.
#include <QDialog>
#include <QPushButton>
#include <string>

#include "Controls.h"
#include "dict/BuShouTable.h"

namespace qj::forms {

class TFrmBuShou : public QDialog {
public:
    explicit TFrmBuShou(QWidget* owner);

    TStringGrid* GridSel;
    QWidget* Panel1;
    QPushButton* BtnOk;
    QPushButton* BitBtn2;

    dict::GroupRowTable GroupRows{};
    std::string PickedBuShou;
    int PickedBiHua = 0;
    int Tag = 0;  // 1 after a successful pick

    void FormCreate();
    int GroupOfRow(int row) const;
    bool PickSelected();
    void BtnOkClick();
    void GridSelDblClick();

    // The dialog's outer size, frame included, as the layout gives it.
    static constexpr int OuterWidth = 671, OuterHeight = 649;

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent* e) override;

private:
    void PlaceOnScreen();
    bool placed_ = false;
};

}  // namespace qj::forms
