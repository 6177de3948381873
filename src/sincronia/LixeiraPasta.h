#pragma once

#include <QDateTime>
#include <QString>

namespace panelora {

// How long a deleted recipe's folder stays in the trash.
inline constexpr int kDiasLixeira = 30;

// Moves the folder `nome` of the sync folder `raiz` into its ".lixeira", named after the time
// of the move so that its age is known; false when it could not be moved.
bool MoverParaLixeira(const QString& raiz, const QString& nome, const QDateTime& agora);

// Removes the trash's entries older than kDiasLixeira.
void EsvaziarLixeira(const QString& raiz, const QDateTime& agora);

}  // namespace panelora
