#pragma once
// The dialogs of the "条件" menu that choose a font: title, legend, decoration and area
// names, each with its own further settings.
#include <QDialog>
#include <QStringList>
#include <array>

#include "core/workspace.h"
#include "frame/appearance_settings.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace frame {

// The faces the font lists offer: the installed families plus the configured faces that
// stand for an installed one, each representable in Shift-JIS.
QStringList InstalledFaces();

// FontType (a list that cannot be typed into) and FontSize (editable, offering SizeList).
class FontFields : public QObject {
  Q_OBJECT
 public:
  FontFields(QDialog* dialog, QVBoxLayout* layout);
  void Fill(const core::FontRecord& record, const core::Workspace& ws);
  // The chosen face and size into record (the face only when it is installed).
  void Apply(core::FontRecord& record, const FontLookup& lookup) const;
  QComboBox* FontType;
  QComboBox* FontSize;
};

class TTitlePosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TTitlePosDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  QLineEdit* XPos;
  QLineEdit* YPos;
  FontFields* Font;
};

class TIndexPosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TIndexPosDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  QLineEdit* XPos;
  QLineEdit* YPos;
  std::array<QRadioButton*, 6> RadioButton{};  // [1..3] order, [4..5] notation
  FontFields* Font;
};

class TDecorFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDecorFontDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  FontFields* Font;
};

class TAreaDispDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAreaDispDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws, const FontLookup& lookup) const;
  void done(int result) override;  // the buttons become the dialog's value on every close
  std::int16_t Value() const { return value_; }
  std::array<QRadioButton*, 4> WriteSW{};  // [1..3]
  std::array<QRadioButton*, 3> BackSW{}, PrefSW{}, OrderSW{}, AreaSW{};  // [1..2]
  FontFields* Font;

 private:
  std::int16_t value_ = 0;
};

}  // namespace frame
