#pragma once

#include <QString>
#include <QStringView>

#include <QtGlobal>

namespace panelora {

// A text collected piece by piece: each append copies only the new characters, and the
// buffer grows in fixed steps of 10000 characters (padded with spaces), never shrinking until
// the value is assigned again.
class StringClass {
  public:
    QString Value() const;
    void Value(QStringView texto);
    // Throws std::length_error past 2^31 - 1 characters.
    void Append(QStringView texto);

    qsizetype TamanhoBuffer() const { return buffer_.size(); }

  private:
    static constexpr qsizetype kPedaco = 10000;

    qint32 comprimento_ = 0;
    QString buffer_;
};

}  // namespace panelora
