#pragma once

#include <sqlite3.h>

namespace panelora::teste {

// Counts, while it lives, the connections opened on any book: it stands in front of
// SQLite's default file system, and a connection opens its main file once.
class AberturasLivro {
  public:
    AberturasLivro() : real_(sqlite3_vfs_find(nullptr)), contador_(*real_) {
        contador_.zName = "aberturas-livro";
        contador_.xOpen = &Abrir;
        atual_ = this;
        sqlite3_vfs_register(&contador_, 1);
    }
    ~AberturasLivro() {
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&contador_);
        atual_ = nullptr;
    }
    AberturasLivro(const AberturasLivro&) = delete;
    AberturasLivro& operator=(const AberturasLivro&) = delete;

    int Contagem() const { return contagem_; }

  private:
    static int Abrir(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* arquivo, int opcoes,
                     int* saida) {
        if (opcoes & SQLITE_OPEN_MAIN_DB) ++atual_->contagem_;
        return atual_->real_->xOpen(atual_->real_, nome, arquivo, opcoes, saida);
    }

    // The unix file system keeps its own state in its pAppData; only xOpen is ours.
    static inline AberturasLivro* atual_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs contador_;
    int contagem_ = 0;
};

}  // namespace panelora::teste
