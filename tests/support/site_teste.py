"""The maker's site for the real-window tests: a folder served on 127.0.0.1.

Arguments: the folder, a file that receives the port, a file that receives each path asked.
"""
import functools
import http.server
import sys

pasta, arquivo_porta, arquivo_pedidos = sys.argv[1:4]


class Pedidos(http.server.SimpleHTTPRequestHandler):
    def log_message(self, formato, *args):
        with open(arquivo_pedidos, "a") as pedidos:
            pedidos.write(self.path + "\n")


servidor = http.server.HTTPServer(
    ("127.0.0.1", 0), functools.partial(Pedidos, directory=pasta))
with open(arquivo_porta, "w") as porta:
    porta.write(str(servidor.server_address[1]))
servidor.serve_forever()
