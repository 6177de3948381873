#pragma once

#include "livro/ReceitaSchemaOrg.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace panelora {

inline constexpr char16_t kNomeLixeira[] = u".lixeira";
// A recipe.json beyond this is no recipe: a hostile file must not fill the memory.
inline constexpr qint64 kMaximoReceitaJson = 4 * 1024 * 1024;
inline constexpr qint64 kMaximoFotoPasta = 32 * 1024 * 1024;

// The folders a sync writes whole before renaming them into place.
inline constexpr char16_t kPrefixoTrabalho[] = u".panelora-nova-";

enum class TipoEntrada { Pasta, Ligacao, Outro };

// What the sync folder holds, read in one pass.
struct EntradasPasta {
    // By name, the entries that may hold a recipe; left out are hidden ones (the services'
    // markers and partial downloads, the trash, our working folders), the services' conflict
    // copies and partial downloads.
    QHash<QString, TipoEntrada> receitas;
    QSet<QString> ocupados;  // every name, in lower case, for choosing a new one
    QStringList trabalhos;   // working folders of a killed sync
};
EntradasPasta LerEntradasPasta(const QString& raiz);

// What files look like on disk, without reading them: size, times, inode. Taken again equal,
// they were not written meanwhile, unless that was within the tick of their last change.
struct ChaveArquivos {
    QByteArray chave;
    qint64 mudanca = 0;  // the last change's time (ctime, which no program sets), in ns
};
// The key when its files changed long enough before `agora` for a later write to move their
// times; empty, to be read again next time, when not.
QByteArray ChaveConfiavel(const ChaveArquivos& chave, const QDateTime& agora);
// The key of the recipe.json and full.jpg of the folder `nome` in the folder open as `raiz`;
// of a single file.
ChaveArquivos ChavePastaReceita(int raiz, const QString& nome);
ChaveArquivos ChaveArquivo(const QString& arquivo);
// From this many on, looks at files are shared among threads; fewer cost less than a thread.
inline constexpr size_t kMinimoParalelo = 2000;
// The same for many, on several threads; an empty name or path gives an empty key.
std::vector<ChaveArquivos> ChavesPastas(int raiz, const std::vector<QString>& nomes);
std::vector<ChaveArquivos> ChavesArquivos(const std::vector<QString>& arquivos);

// A recipe folder read for the sync.
struct PastaLida {
    enum class Situacao { Lida, SemReceita, Ilegivel } situacao = Situacao::Ilegivel;
    ReceitaSchemaOrg lida;
    QString identificador;  // the "identifier" the export marks its folders with
    QByteArray foto;        // the picture, checked; empty for none
    QByteArray hash;        // its content as HashReceitaPasta gives it
    ChaveArquivos chave;    // its files' key as they were read
    QString aviso;          // why it is not read, in the cook's words
};

// Reads recipe.json and full.jpg without following a link, each bounded, again while a file
// changes under the reading.
PastaLida LerPastaReceita(const QString& pasta);

// The hash of a file's bytes, read without following a link; empty for none.
QByteArray HashArquivo(const QString& caminho);

}  // namespace panelora
