#!/usr/bin/python3
"""TCP stand-ins for the remote-port tests, on 127.0.0.1:PORT; each prints "ready" once it
listens and serves until killed.

  tcp_helper.py silent PORT               accepts and says nothing
  tcp_helper.py chatter PORT [LOG]        accepts and sends plain text, no telnet; appends what
                                          it receives to LOG
  tcp_helper.py hangup PORT               accepts, takes the client's first bytes and closes
  tcp_helper.py request PORT close|reset|takes-one MS
                                          a universal controller that asks for the setting:
                                          MS milliseconds after the connection it sends the read
                                          request C5, then closes or resets the connection at once,
                                          or (takes-one) resets it once the answer's first byte is in
  tcp_helper.py noise PORT MS             sends the byte 55 every MS milliseconds, and nothing else
                                          (0: without a pause, so that it never falls quiet)
  tcp_helper.py closer PORT               accepts and closes at once, before any byte
  tcp_helper.py nop PORT                  sends IAC NOP and nothing more
  tcp_helper.py flood PORT [comport]      sends IAC WILL 0 IAC WONT 0 without end and reads
                                          nothing; with "comport" it takes COM-PORT-OPTION first
  tcp_helper.py stubborn PORT [COMMAND VALUE]
      an RFC 2217 server that offers COM-PORT-OPTION first and reports every setting as asked,
      except COMMAND (default 1, the bit rate), which it reports as VALUE (default 9600)
  tcp_helper.py deaf-to-purges PORT
      an RFC 2217 server that reports every setting as asked, never acknowledges a purge, and
      returns the line's bytes it gets, as a device that echoes
  tcp_helper.py answering PORT LOG MS [stale]
      an RFC 2217 server that waits for the client's offer, reports every setting as asked MS
      milliseconds after it came, and appends each command to LOG as "COMMAND VALUE..." (decimal
      bytes); with "stale", a purge is answered by the bytes "stale" before its acknowledgement,
      as bytes already on their way when the purge came
  tcp_helper.py proxy PORT TARGET MS
      forwards to 127.0.0.1:TARGET, each piece held back MS milliseconds in both directions: a
      slow network."""
import socket
import struct
import sys
import threading
import time


def listen(port):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(4)
    print("ready", flush=True)
    return listener


def pump(source, sink, delay):
    try:
        while True:
            data = source.recv(4096)
            if not data:
                break
            time.sleep(delay)
            sink.sendall(data)
    except OSError:
        pass
    for s in (source, sink):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


IAC, SB, SE, NOP, WILL, WONT, DO, COM_PORT = 255, 250, 240, 241, 251, 252, 253, 44
PURGE_DATA = 12


def rfc2217(client, answer, offer_first, log=None, delay=0.0, stale=False):
    """Takes COM-PORT-OPTION (offered first, or once the client offers it) and reports each
    command with the value answer(command, value) gives."""
    if offer_first:
        client.sendall(bytes([IAC, DO, COM_PORT]))
    pending = b""
    try:
        while True:
            data = client.recv(4096)
            if not data:
                return
            pending += data
            if not offer_first and bytes([IAC, WILL, COM_PORT]) in pending:
                client.sendall(bytes([IAC, DO, COM_PORT]))
                offer_first = True
            while True:
                start = pending.find(bytes([IAC, SB, COM_PORT]))
                end = pending.find(bytes([IAC, SE]), start + 3)
                if start < 0 or end < 0:
                    break
                command, value = pending[start + 3], pending[start + 4 : end]
                pending = pending[end + 2 :]
                if log:
                    with open(log, "a") as f:
                        f.write(" ".join(str(b) for b in [command, *value]) + "\n")
                time.sleep(delay)
                if stale and command == PURGE_DATA:
                    client.sendall(b"stale")
                report = bytes([IAC, SB, COM_PORT, command + 100]) + answer(command, value)
                client.sendall(report + bytes([IAC, SE]))
    except OSError:
        pass


def deaf_to_purges(client):
    """Reports every command but PURGE-DATA, and echoes the data between the commands."""
    client.sendall(bytes([IAC, DO, COM_PORT]))
    pending = b""
    try:
        while True:
            data = client.recv(4096)
            if not data:
                return
            pending += data
            echo = b""
            while pending:
                if pending[0] != IAC:
                    echo += pending[:1]
                    pending = pending[1:]
                    continue
                if len(pending) < 2:
                    break
                if pending[1] == IAC:
                    echo += pending[:1]
                    pending = pending[2:]
                elif pending[1] == SB:
                    end = pending.find(bytes([IAC, SE]))
                    if end < 0:
                        break
                    command, value = pending[3], pending[4:end]
                    pending = pending[end + 2 :]
                    if command != PURGE_DATA:
                        client.sendall(bytes([IAC, SB, COM_PORT, command + 100]) + value +
                                       bytes([IAC, SE]))
                elif pending[1] >= WILL:
                    if len(pending) < 3:
                        break
                    pending = pending[3:]
                else:
                    pending = pending[2:]
            if echo:
                client.sendall(echo.replace(bytes([IAC]), bytes([IAC, IAC])))
    except OSError:
        pass


def stubborn_answer(args):
    command = int(args[0]) if args else 1
    value = int(args[1]) if len(args) > 1 else 9600
    applied = value.to_bytes(4, "big") if command == 1 else bytes([value])
    return lambda asked, asked_value: applied if asked == command else asked_value


def record(client, log):
    try:
        while True:
            data = client.recv(4096)
            if not data:
                return
            with open(log, "ab") as f:
                f.write(data)
    except OSError:
        pass


def flood(client, comport):
    if comport:
        client.sendall(bytes([IAC, DO, COM_PORT]))
    burst = bytes([IAC, WILL, 0, IAC, WONT, 0]) * 4096
    try:
        while True:
            client.sendall(burst)
    except OSError:
        pass


def request(client, ending, delay):
    time.sleep(delay)
    client.sendall(bytes([0xC5]))
    if ending == "takes-one":
        client.recv(1)  # what else came stays unread: the close resets the connection
    if ending in ("reset", "takes-one"):
        client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    client.close()


def noise(client, period):
    try:
        while True:
            if period == 0:
                # Bursts into a full socket: a backlog always waits unread, so the line never
                # falls quiet however this process is scheduled.
                client.sendall(bytes([0x55]) * 256)
                continue
            client.sendall(bytes([0x55]))
            time.sleep(period)
    except OSError:
        pass


def main():
    mode, port = sys.argv[1], int(sys.argv[2])
    listener = listen(port)
    held = []
    while True:
        client, _ = listener.accept()
        held.append(client)
        if mode == "chatter":
            client.sendall(b"Welcome to the line\r\n")
            if len(sys.argv) > 3:
                threading.Thread(target=record, args=(client, sys.argv[3]), daemon=True).start()
        elif mode == "hangup":
            client.recv(4096)
            client.close()
        elif mode == "request":
            ending, delay = sys.argv[3], int(sys.argv[4]) / 1000.0
            threading.Thread(target=request, args=(client, ending, delay), daemon=True).start()
        elif mode == "noise":
            period = int(sys.argv[3]) / 1000.0
            threading.Thread(target=noise, args=(client, period), daemon=True).start()
        elif mode == "closer":
            client.close()
        elif mode == "nop":
            client.sendall(bytes([IAC, NOP]))
        elif mode == "flood":
            threading.Thread(target=flood, args=(client, sys.argv[3:] == ["comport"]),
                             daemon=True).start()
        elif mode == "stubborn":
            answer = stubborn_answer(sys.argv[3:])
            threading.Thread(target=rfc2217, args=(client, answer, True), daemon=True).start()
        elif mode == "deaf-to-purges":
            threading.Thread(target=deaf_to_purges, args=(client,), daemon=True).start()
        elif mode == "answering":
            log, delay = sys.argv[3], int(sys.argv[4]) / 1000.0
            stale = sys.argv[5:] == ["stale"]
            threading.Thread(target=rfc2217,
                             args=(client, lambda _, value: value, False, log, delay, stale),
                             daemon=True).start()
        elif mode == "proxy":
            target, delay = int(sys.argv[3]), int(sys.argv[4]) / 1000.0
            server = socket.create_connection(("127.0.0.1", target))
            for s in (client, server):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=pump, args=(client, server, delay), daemon=True).start()
            threading.Thread(target=pump, args=(server, client, delay), daemon=True).start()


if __name__ == "__main__":
    main()
