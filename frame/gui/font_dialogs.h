#pragma once
// The dialogs of the "条件" menu that choose a font: title, legend, decoration and area
// names, each with its own further settings.
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

#include "core/workspace.h"
#include "frame/appearance_settings.h"

class QComboBox;
class QLineEdit;
class QCheckBox;
class QRadioButton;

namespace Ui {
class TTitlePosDialog;
class TIndexPosDialog;
class TDecorFontDialog;
class TAreaDispDialog;
}  // namespace Ui

namespace frame {

// The faces the font lists offer: the installed families plus the configured faces that
// stand for an installed one, each representable in Shift-JIS.
QStringList InstalledFaces();

// Fills the workspace's face list from InstalledFaces the first time a font dialog needs it.
void FillFaceList(core::Workspace& ws);

// FontType (a list that cannot be typed into) and FontSize (editable, offering SizeList).
struct FontFields {
  QComboBox* FontType = nullptr;
  QComboBox* FontSize = nullptr;
  void Fill(const core::FontRecord& record, const core::Workspace& ws) const;
  // The chosen face and size into record (the face only when it is installed).
  void Apply(core::FontRecord& record, const FontLookup& lookup) const;
};

class TTitlePosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TTitlePosDialog(QWidget* parent);
  ~TTitlePosDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  QLineEdit* XPos;
  QLineEdit* YPos;
  FontFields Font;

 private:
  std::unique_ptr<Ui::TTitlePosDialog> ui_;
};

class TIndexPosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TIndexPosDialog(QWidget* parent);
  ~TIndexPosDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  QLineEdit* XPos;
  QLineEdit* YPos;
  std::array<QRadioButton*, 6> RadioButton{};  // [1..3] order, [4..5] notation
  QCheckBox* NestedCircles;                     // the circle graph's nested legend
  FontFields Font;

 private:
  std::unique_ptr<Ui::TIndexPosDialog> ui_;
};

class TDecorFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDecorFontDialog(QWidget* parent);
  ~TDecorFontDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  FontFields Font;

 private:
  std::unique_ptr<Ui::TDecorFontDialog> ui_;
};

class TAreaDispDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAreaDispDialog(QWidget* parent);
  ~TAreaDispDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  void done(int result) override;  // the buttons become the dialog's value on every close
  std::int16_t Value() const { return value_; }
  std::array<QRadioButton*, 4> WriteSW{};  // [1..3]
  std::array<QRadioButton*, 3> BackSW{}, PrefSW{}, OrderSW{}, AreaSW{};  // [1..2]
  QCheckBox* AvoidOverlap = nullptr;  // names moved or left out rather than covering each other
  FontFields Font;

 private:
  std::unique_ptr<Ui::TAreaDispDialog> ui_;
  std::int16_t value_ = 0;
};

}  // namespace frame
