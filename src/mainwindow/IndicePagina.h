#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace panelora {

// The stored copy of the online page, in `temporario`.
inline constexpr char16_t kPastaTemporaria[] = u"temporario";
inline constexpr char16_t kArquivoPagina[] = u"index.htm";
inline constexpr char16_t kArquivoIndice[] = u"index.file";

// The lines of the site's index file to fetch, the page's address first and then the further
// files. The text after the last CR LF is not a line: an index cut short loses its last
// address instead of fetching half of it. None when the first line is not exactly
// "index.file" (an error page, say). The bytes are read one per character.
std::optional<QStringList> LinhasIndicePagina(const QByteArray& indice);

// A name that lands directly in `temporario`: not empty, not "." or "..", and free of
// "/", "\", ":" and control characters.
bool NomeArquivoSimples(const QString& nome);

// The file a further line is stored as: the text after its last "/"; empty when that is
// not a plain file name, and the line is skipped.
QString NomeArquivoItem(const QString& linha);

// The banner the page names: the 14 characters from its first "bnrvtl"; empty when the
// page has none or the name is not a plain file name.
QString NomeBanner(const QByteArray& pagina);

}  // namespace panelora
