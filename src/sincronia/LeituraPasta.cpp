/*
 * Lists the sync folder's entries, builds keys from file metadata that tell whether a recipe
 * folder has to be read, and reads such a folder into a PastaLida. A key is cheap, as it opens no
 * file; a hash needs the contents. LerPastaReceita takes the key before and after reading and
 * accepts the contents only when the two agree, and ChaveConfiavel then says whether that key may
 * be remembered. Recipe files and pictures are opened without following a link in the last part of
 * their path.
 */
#include "sincronia/LeituraPasta.h"

#include "formatos/ReceitasImportadas.h"
#include "sincronia/HashConteudo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <future>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

const char kReceitaJson[] = "recipe.json";
const char kFoto[] = "full.jpg";
// A file changed this recently may change again within the same tick of its times.
constexpr qint64 kSegundosRecente = 3;
// A file still being written is read again a few times before the folder is left for later.
constexpr int kTentativasLeitura = 4;

QByteArray Nativo(const QString& caminho) {
    return QFile::encodeName(caminho);
}

// Closes the descriptor with the scope.
class Descritor {
  public:
    explicit Descritor(int descritor) : descritor_(descritor) {}
    ~Descritor() {
        if (descritor_ >= 0) ::close(descritor_);
    }
    // A copy would close the same descriptor twice, the second time perhaps one reused for another
    // file.
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return descritor_; }

  private:
    int descritor_;
};

qint64 Nanossegundos(const timespec& tempo) {
    // Widened to 64 bits before the multiplication; 1 s and 5 ns give 1000000005.
    return static_cast<qint64>(tempo.tv_sec) * 1000000000 + tempo.tv_nsec;
}

void AcrescentarChave(int pasta, const char* nome, ChaveArquivos& chave) {
    struct stat estado {};
    // A missing file leaves a mark of its own, so a picture added to or taken from a folder
    // changes the key.
    if (::fstatat(pasta, nome, &estado, AT_SYMLINK_NOFOLLOW) != 0) {
        chave.chave += "-;";
        return;
    }
    // The status change time moves with any write or change of mode, even when a program sets the
    // modification time back. The newest among the files is kept for ChaveConfiavel.
    const qint64 mudanca = Nanossegundos(estado.st_ctim);
    chave.mudanca = std::max(chave.mudanca, mudanca);
    // A file of 120 bytes gives "120:mtime:ctime:inode:mode;". The inode shows a file replaced by
    // another of the same size.
    chave.chave += QByteArray::number(static_cast<qint64>(estado.st_size)) + ':' +
                   QByteArray::number(Nanossegundos(estado.st_mtim)) + ':' +
                   QByteArray::number(mudanca) + ':' +
                   QByteArray::number(static_cast<quint64>(estado.st_ino)) + ':' +
                   QByteArray::number(estado.st_mode) + ';';
}

enum class Leitura { Lida, Ausente, Ligacao, Grande, Falhou };

// The file's bytes, refused when a link or beyond `limite`.
Leitura LerArquivo(int pasta, const char* nome, qint64 limite, QByteArray& bytes) {
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe; the fstat below
    // then refuses whatever is not a regular file. A link fails with ELOOP, which is told apart
    // for the notice.
    const Descritor arquivo(::openat(pasta, nome, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (arquivo.get() < 0)
        return errno == ENOENT  ? Leitura::Ausente
               : errno == ELOOP ? Leitura::Ligacao
                                : Leitura::Falhou;
    struct stat estado {};
    if (::fstat(arquivo.get(), &estado) != 0 || !S_ISREG(estado.st_mode)) return Leitura::Falhou;
    if (estado.st_size > limite) return Leitura::Grande;
    QFile leitor;
    // The QFile only borrows the descriptor; Descritor closes it.
    if (!leitor.open(arquivo.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return Leitura::Falhou;
    // Never more than the limit, however the file grows meanwhile.
    bytes = leitor.read(limite + 1);
    // With a limit of 100, up to 101 bytes are asked for, and getting 101 tells that the file is
    // larger.
    return bytes.size() > limite ? Leitura::Grande : Leitura::Lida;
}

QString TextoLeitura(Leitura leitura, const char* nome) {
    const QString arquivo = QString::fromLatin1(nome);
    switch (leitura) {
        case Leitura::Ligacao:
            return QStringLiteral("\"%1\" é uma ligação; ficou como estava.").arg(arquivo);
        case Leitura::Grande:
            return QStringLiteral("\"%1\" é grande demais; ficou como estava.").arg(arquivo);
        default:
            return QStringLiteral("\"%1\" não pôde ser lido; ficou como estava.").arg(arquivo);
    }
}

// `chave(item)` for each item, the items shared among a few threads.
template <typename Chave>
std::vector<ChaveArquivos> EmParalelo(const std::vector<QString>& itens, Chave chave) {
    // Sized beforehand: each task writes only to its own positions, so no lock is needed.
    std::vector<ChaveArquivos> chaves(itens.size());
    // A short list gets a single deferred task, which runs in the calling thread at get().
    const size_t partes = itens.size() < kMinimoParalelo ? 1 : 4;
    std::vector<std::future<void>> tarefas;
    for (size_t parte = 0; parte < partes; ++parte)
        tarefas.push_back(
            std::async(partes > 1 ? std::launch::async : std::launch::deferred, [&, parte] {
                // Ten items in four parts: the first task takes 0, 4 and 8, the second 1, 5 and 9,
                // the third 2 and 6, the last 3 and 7. An empty item keeps a default key, so
                // results stay aligned with the items.
                for (size_t i = parte; i < itens.size(); i += partes)
                    if (!itens[i].isEmpty()) chaves[i] = chave(itens[i]);
            }));
    // Waits for each task, as they use this function's variables by reference, and passes on an
    // exception thrown in one.
    for (std::future<void>& tarefa : tarefas) tarefa.get();
    return chaves;
}

bool NomeIgnorado(const QString& nome) {
    return nome.startsWith(u'.') || nome.startsWith(u'~') || nome.contains(u".sync-conflict-") ||
           nome.endsWith(u".part") || nome.endsWith(u".tmp") || nome.endsWith(u'~');
}

// Each entry of the folder, its kind told without following a link.
template <typename Acao>
void PercorrerPasta(const QString& raiz, Acao&& acao) {
    DIR* pasta = ::opendir(Nativo(raiz).constData());
    if (!pasta) return;
    while (const dirent* entrada = ::readdir(pasta)) {
        const QString nome = QFile::decodeName(entrada->d_name);
        if (nome == u"." || nome == u"..") continue;
        unsigned char tipo = entrada->d_type;
        // Some file systems do not report the kind in the listing, so it is asked for. If that
        // fails too, the entry counts as Outro.
        if (tipo == DT_UNKNOWN) {
            struct stat estado {};
            if (::fstatat(::dirfd(pasta), entrada->d_name, &estado, AT_SYMLINK_NOFOLLOW) == 0)
                tipo = S_ISDIR(estado.st_mode) ? DT_DIR : S_ISLNK(estado.st_mode) ? DT_LNK : DT_REG;
        }
        acao(nome, tipo == DT_DIR   ? TipoEntrada::Pasta
                   : tipo == DT_LNK ? TipoEntrada::Ligacao
                                    : TipoEntrada::Outro);
    }
    ::closedir(pasta);
}

}  // namespace

QByteArray ChaveConfiavel(const ChaveArquivos& chave, const QDateTime& agora) {
    // Nanoseconds are brought to milliseconds. A change 2500 ms old gives an empty key, so the
    // folder is to be read again; at 3000 ms the key is kept. Without the wait, a second write in
    // the same tick could leave the key unchanged and go unseen. A change time ahead of the clock
    // gives a negative age and is refused too.
    const qint64 idade = agora.toMSecsSinceEpoch() - chave.mudanca / 1000000;
    return idade >= kSegundosRecente * 1000 ? chave.chave : QByteArray();
}

EntradasPasta LerEntradasPasta(const QString& raiz) {
    EntradasPasta entradas;
    PercorrerPasta(raiz, [&](const QString& nome, TipoEntrada tipo) {
        // Ignored entries occupy their names as well, in lower case as NomeLivre looks them up.
        entradas.ocupados.insert(nome.toLower());
        if (!NomeIgnorado(nome))
            entradas.receitas.insert(nome, tipo);
        else if (tipo == TipoEntrada::Pasta &&
                 nome.startsWith(QString::fromUtf16(kPrefixoTrabalho)))
            entradas.trabalhos << nome;
    });
    return entradas;
}

ChaveArquivos ChavePastaReceita(int raiz, const QString& nome) {
    // By the path below the folder: the entry is known a folder, and the key only tells
    // whether to read, which follows no link.
    ChaveArquivos chave;
    // The same two files in the same order as in LerPastaReceita, so an unchanged folder gives the
    // same key from either.
    const QByteArray pasta = Nativo(nome) + '/';
    AcrescentarChave(raiz, (pasta + kReceitaJson).constData(), chave);
    AcrescentarChave(raiz, (pasta + kFoto).constData(), chave);
    return chave;
}

ChaveArquivos ChaveArquivo(const QString& arquivo) {
    ChaveArquivos chave;
    AcrescentarChave(AT_FDCWD, Nativo(arquivo).constData(), chave);
    return chave;
}

std::vector<ChaveArquivos> ChavesPastas(int raiz, const std::vector<QString>& nomes) {
    return EmParalelo(nomes, [raiz](const QString& nome) { return ChavePastaReceita(raiz, nome); });
}

std::vector<ChaveArquivos> ChavesArquivos(const std::vector<QString>& arquivos) {
    return EmParalelo(arquivos, &ChaveArquivo);
}

PastaLida LerPastaReceita(const QString& pasta) {
    PastaLida lida;
    // Both files are opened below this descriptor, so a folder renamed or replaced meanwhile
    // cannot mix the files of two folders. The flags refuse a link or a plain file under this
    // name.
    const Descritor descritor(
        ::open(Nativo(pasta).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (descritor.get() < 0) {
        lida.aviso = QStringLiteral("não é uma pasta comum; ficou como estava.");
        return lida;
    }
    QByteArray json, foto;
    std::optional<ChaveArquivos> chave;
    // Ends at the first attempt whose files held still, or after the last one with no key.
    for (int tentativa = 0; tentativa < kTentativasLeitura && !chave; ++tentativa) {
        ChaveArquivos antes;
        AcrescentarChave(descritor.get(), kReceitaJson, antes);
        AcrescentarChave(descritor.get(), kFoto, antes);
        const Leitura receita = LerArquivo(descritor.get(), kReceitaJson, kMaximoReceitaJson, json);
        if (receita == Leitura::Ausente) {
            lida.situacao = PastaLida::Situacao::SemReceita;
            lida.aviso = QStringLiteral("sem \"recipe.json\"; ficou como estava.");
            return lida;
        }
        if (receita != Leitura::Lida) {
            lida.aviso = TextoLeitura(receita, kReceitaJson);
            return lida;
        }
        // LerArquivo leaves the bytes alone when the file is missing, so a picture from an earlier
        // attempt would otherwise remain.
        foto.clear();
        const Leitura figura = LerArquivo(descritor.get(), kFoto, kMaximoFotoPasta, foto);
        if (figura != Leitura::Lida && figura != Leitura::Ausente) {
            lida.aviso = TextoLeitura(figura, kFoto);
            return lida;
        }
        ChaveArquivos depois;
        AcrescentarChave(descritor.get(), kReceitaJson, depois);
        AcrescentarChave(descritor.get(), kFoto, depois);
        // Equal keys mean neither file changed while they were read, so the recipe and the picture
        // belong together. Otherwise both are read again.
        if (depois.chave == antes.chave) chave = depois;
    }
    if (!chave) {
        lida.aviso = QStringLiteral("está sendo gravada; fica para a próxima vez.");
        return lida;
    }
    // Broken JSON gives a null document, which is no object either, so it ends here like an array.
    const QJsonDocument documento = QJsonDocument::fromJson(json);
    if (!documento.isObject()) {
        lida.aviso = QStringLiteral("\"recipe.json\" não é legível; ficou como estava.");
        return lida;
    }
    const QJsonObject objeto = documento.object();
    // Either of the two is enough; blanks alone do not count as a name.
    if (objeto.value(u"name"_qs).toString().trimmed().isEmpty() &&
        objeto.value(u"headline"_qs).toString().trimmed().isEmpty()) {
        lida.aviso = QStringLiteral("receita sem nome; ficou como estava.");
        return lida;
    }
    lida.lida = LerReceitaSchemaOrg(objeto, {});
    lida.identificador = objeto.value(u"identifier"_qs).toString();
    // The picture is hashed after the check, as GravarNaPasta does, so a folder just written and
    // then read gives the same hash.
    lida.foto = FiguraVerificada(foto, lida.lida.receita.nome, lida.lida.avisos);
    lida.hash = HashReceitaPasta(lida.lida.receita, HashBytes(lida.foto));
    lida.chave = *chave;
    // Set only here, once the other fields are filled; callers use the contents only in this
    // state.
    lida.situacao = PastaLida::Situacao::Lida;
    return lida;
}

QByteArray HashArquivo(const QString& caminho) {
    const Descritor descritor(
        ::open(Nativo(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    QFile arquivo;
    if (descritor.get() < 0 ||
        !arquivo.open(descritor.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // An empty file gives the same empty result as a missing one, in line with HashBytes.
    if (!hash.addData(&arquivo) || arquivo.size() == 0) return {};
    return hash.result();
}

}  // namespace panelora
