// A static server on the loopback for the built site, which a test can stop (the network
// gone) and start again on the same port.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.woff2': 'font/woff2',
};

function serve(root, port = 0) {
  const sockets = new Set();
  const handler = (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    // Answers a test sets up (a content server), before the site's files.
    const route = served.routes[url.pathname];
    if (route) {
      served.requests.push(url.pathname);
      res.writeHead(route.status || 200, { 'Content-Type': route.type || 'application/json', ...(route.headers || {}) });
      res.end(route.body || '');
      return;
    }
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      served.requests.push(rel);
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      res.end(body);
    });
  };
  const served = { requests: [], routes: {} };
  return new Promise((resolve) => {
    let server = http.createServer(handler);
    const track = (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); };
    server.on('connection', track);
    server.listen(port, '127.0.0.1', () => {
      const p = server.address().port;
      Object.assign(served, {
        url: `http://127.0.0.1:${p}/`,
        // The network goes: open connections are cut, new ones refused.
        stop() {
          return new Promise((done) => { server.close(() => done()); sockets.forEach((s) => s.destroy()); });
        },
        start() {
          return new Promise((done) => {
            server = http.createServer(handler);
            server.on('connection', track);
            server.listen(p, '127.0.0.1', done);
          });
        },
        close() { server.close(); sockets.forEach((s) => s.destroy()); },
      });
      resolve(served);
    });
  });
}

module.exports = { serve };
