"""A phone's mobile-data link on loopback, for the web bench: a TCP proxy in
front of the page's server whose connections all share one downlink of a
given rate, with a fixed delay each way, and that counts the bytes the server
sent through it (the service worker's requests included, which DevTools'
throttling does not see), and when each chunk reached the browser.

    link = SlowLink(target_port, kbit=1600, delay_ms=150); ... link.url ...; link.stop()
"""
import queue
import socket
import threading
import time


class SlowLink:
    CHUNK = 4096

    def __init__(self, target_port, kbit=1600, delay_ms=150):
        self.target = ("127.0.0.1", target_port)
        self.rate = kbit * 1000 / 8          # bytes per second, shared by all connections
        self.delay = delay_ms / 1000 / 2     # one way
        self.lock = threading.Lock()
        self.next_free = 0.0                 # when the shared downlink is free again
        self.bytes_down = 0
        self.arrivals = []                   # (wall-clock time, bytes) of each chunk handed to the browser
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.port = self.listener.getsockname()[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.running = True
        threading.Thread(target=self._accept, daemon=True).start()

    def reset_count(self):
        with self.lock:
            self.bytes_down = 0
            self.arrivals = []

    def bytes_arrived_by(self, wall_time):
        """Bytes the browser had received from the server by `wall_time` (time.time())."""
        with self.lock:
            return sum(size for at, size in self.arrivals if at <= wall_time)

    def stop(self):
        self.running = False
        self.listener.close()

    def _accept(self):
        while self.running:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _serve(self, client):
        try:
            server = socket.create_connection(self.target)
        except OSError:
            client.close()
            return
        threading.Thread(target=self._pipe, args=(client, server, False), daemon=True).start()
        self._pipe(server, client, True)

    def _send_at(self, size):
        """When a chunk of `size` bytes has crossed the shared downlink."""
        with self.lock:
            start = max(time.monotonic(), self.next_free)
            self.next_free = start + size / self.rate
            self.bytes_down += size
            return self.next_free

    def _pipe(self, source, sink, downlink):
        """Reads as fast as the link takes data and hands each chunk to a
        sender that delivers it once it has crossed the link and its delay:
        the delay is the link's latency, paid once, not once per chunk."""
        chunks = queue.Queue()
        sender = threading.Thread(target=self._deliver, args=(chunks, sink, downlink), daemon=True)
        sender.start()
        try:
            while True:
                data = source.recv(self.CHUNK)
                if not data:
                    break
                done = self._send_at(len(data)) if downlink else time.monotonic()
                chunks.put((done + self.delay, data))
                ahead = done - time.monotonic()
                if ahead > 0.05:
                    time.sleep(ahead - 0.05)   # hold back the reads to about the link's pace
        except OSError:
            pass
        chunks.put(None)
        sender.join()
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            s.close()

    def _deliver(self, chunks, sink, downlink):
        while True:
            item = chunks.get()
            if item is None:
                return
            at, data = item
            wait = at - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            try:
                sink.sendall(data)
            except OSError:
                return
            if downlink:
                with self.lock:
                    self.arrivals.append((time.time(), len(data)))
