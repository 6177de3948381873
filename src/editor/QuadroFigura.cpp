/*
 * Shows one picture or a placeholder, and records in estado_ what saving has to do with it. The
 * state is set beside each change of the picture: LimparFigura sets none, MostrarFiguraArquivo the
 * chosen file and MostrarFiguraGuardada the stored picture. Choosing a file here writes nothing to
 * the recipe; whoever saves reads the state through EstadoFigura.
 */
#include "editor/QuadroFigura.h"

#include "core/ControlesTela.h"
#include "core/PastasUsuario.h"
#include "livro/ArquivoFigura.h"

#include "Recursos.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace panelora {
namespace {

const QRect kAreaFigura = RetanguloTwips(112, 240, 4065, 3480);

// The skin's placeholder, or a plain neutral one when the skin lacks it.
QPixmap Placeholder() {
    // A missing skin image arrives as a null pixmap, which would leave the frame blank, so a grey
    // one of the frame's size takes its place.
    QPixmap nada = QPixmap::fromImage(ImagemSkin(QStringLiteral("nada")));
    if (nada.isNull()) {
        nada = QPixmap(kAreaFigura.size());
        nada.fill(QColor(0xF0, 0xF0, 0xF0));
    }
    return nada;
}

}  // namespace

QuadroFigura::QuadroFigura(const QString& pastaAplicacao, Dialogos& dialogos, QWidget* pai)
    : QGroupBox(pai),
      pastaAplicacao_(pastaAplicacao),
      dialogos_(dialogos),
      imgFigura_(CriarControle<QLabel>(this, "imgFigura", kAreaFigura)),
      imgNada_(CriarControle<QLabel>(this, "imgNada", kAreaFigura)),
      cmdLimparFig_(CriarComTexto<QPushButton>(this, "cmdLimparFig",
                                               QStringLiteral("&Limpar Imagem"),
                                               RetanguloTwips(112, 3780, 1950, 360))),
      cmdSalvarFig_(CriarComTexto<QPushButton>(this, "cmdSalvarFig",
                                               QStringLiteral("Alterar &Imagem"),
                                               RetanguloTwips(2227, 3780, 1950, 360))) {
    setObjectName(QStringLiteral("fraFigura"));
    // Drawn at its proportions, centred: a stretched picture misleads the cook.
    imgFigura_->setAlignment(Qt::AlignCenter);
    // The hidden label holds the placeholder at its original size. It has to be filled before
    // LimparFigura runs below, which scales its picture from it.
    imgNada_->setPixmap(Placeholder());
    imgNada_->hide();
    connect(cmdSalvarFig_, &QPushButton::clicked, this, &QuadroFigura::cmdSalvarFig_Click);
    connect(cmdLimparFig_, &QPushButton::clicked, this, &QuadroFigura::cmdLimparFig_Click);
    LimparFigura();
}

void QuadroFigura::LimparFigura() {
    imgFigura_->setPixmap(imgNada_->pixmap().scaled(kAreaFigura.size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    cmdLimparFig_->hide();
    estado_ = EstadoFigura::Nenhuma();
}

// Leaves estado_ alone, so the caller must set it. A picture twice as wide as it is high fills the
// 4065 twips of width and takes about 2032 of the 3480 in height.
void QuadroFigura::MostrarFigura(const QImage& figura) {
    imgFigura_->setPixmap(QPixmap::fromImage(
        figura.scaled(kAreaFigura.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    cmdLimparFig_->show();
}

void QuadroFigura::cmdSalvarFig_Click() {
    if (pastaDialogo_.isEmpty()) pastaDialogo_ = PastaImagens();
    const QString arquivo = dialogos_.AbrirArquivo(
        QStringLiteral("Selecione a Imagem "),
        QStringLiteral("Arquivos de Imagens|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.img"), pastaDialogo_);
    if (arquivo.isEmpty()) return;
    if (!MostrarFiguraArquivo(arquivo)) {
        dialogos_.Mensagem(QStringLiteral("Imagem de Formato Inválido"), IconeMensagem::Critico);
        return;
    }
    // Reached after a picture has loaded, so a cancelled or refused choice keeps the previous
    // folder. Choosing "C:/Fotos/bolo.png" leaves "C:/Fotos/".
    pastaDialogo_ = QFileInfo(arquivo).absolutePath() + u'/';
}

bool QuadroFigura::MostrarFiguraArquivo(const QString& caminho) {
    const QImage figura = LerFigura(caminho);
    // The file is read before anything is touched, so a failure keeps both the picture on show and
    // its state.
    if (figura.isNull()) return false;
    MostrarFigura(figura);
    // Made absolute so that the path still holds at saving time if the working folder has changed.
    estado_ = EstadoFigura::Arquivo(QFileInfo(caminho).absoluteFilePath());
    return true;
}

bool QuadroFigura::MostrarFiguraGuardada(const QString& nomeFigura) {
    const QString caminho = CaminhoFigura(pastaAplicacao_, nomeFigura);
    const QImage figura = caminho.isEmpty() ? QImage() : LerFigura(caminho);
    if (figura.isNull()) {
        LimparFigura();
        return false;
    }
    MostrarFigura(figura);
    estado_ = EstadoFigura::Guardada();
    return true;
}

}  // namespace panelora
