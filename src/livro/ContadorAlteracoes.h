#pragma once

#include <QString>

namespace panelora {

// The file change counter of a book's header, which every commit by any connection moves
// on; -1 when the file can't be read. Read only while no connection of ours is open:
// closing a descriptor of the file would drop the locks a connection holds.
qint64 LerContadorAlteracoes(const QString& caminho);

}  // namespace panelora
