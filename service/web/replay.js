// The replay of a verified game: the first board of the page (the dealt one) plays the stored
// moves, a figure sliding to the empty cell at each move and a colour turning into its locked
// pictures at the move after which it locked. Play, pause, one step, from the start. The page
// without this script shows the dealt and the solved board.
'use strict';
(function () {
  const board = document.querySelector('.board[data-moves]');
  const controls = document.querySelector('.controls');
  if (!board || !controls)
    return;
  const Alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  const n = Number(board.dataset.size);
  const moves = board.dataset.moves;
  const lockMoves = board.dataset.locks.split(',').map(Number);
  const asked = Number(new URLSearchParams(location.search).get('delay'));
  const delay = asked >= 1 ? Math.min(asked, 5000) : 350;
  // A figure slides for 120 ms: at a faster pace each move lands at once.
  if (delay < 150)
    board.classList.add('instant');
  const cells = Array.from(board.querySelectorAll('.cell'));
  const dealt = cells.map(cell => ({ className: cell.className, src: cell.firstElementChild.getAttribute('src') }));
  const counter = controls.querySelector('output');
  const playButton = controls.querySelector('[data-action="play"]');
  const pauseButton = controls.querySelector('[data-action="pause"]');
  const caption = board.closest('figure') && board.closest('figure').querySelector('figcaption');
  let grid, emptyColumn, emptyRow, played, timer = null;

  function place(cell, column, row) {
    cell.classList.remove('c' + cell.dataset.column, 'r' + cell.dataset.row);
    cell.dataset.column = column;
    cell.dataset.row = row;
    cell.classList.add('c' + column, 'r' + row);
  }

  function reset() {
    grid = {};
    const taken = new Set();
    cells.forEach((cell, i) => {
      cell.className = dealt[i].className;
      cell.firstElementChild.setAttribute('src', dealt[i].src);
      const column = Number(/\bc(\d)\b/.exec(cell.className)[1]);
      const row = Number(/\br(\d)\b/.exec(cell.className)[1]);
      cell.dataset.column = column;
      cell.dataset.row = row;
      grid[column + ',' + row] = cell;
      taken.add(column + ',' + row);
    });
    for (let c = 1; c <= n; ++c)
      for (let r = 1; r <= n; ++r)
        if (!taken.has(c + ',' + r)) {
          emptyColumn = c;
          emptyRow = r;
        }
    played = 0;
    board.dataset.state = 'dealt';
    show();
  }

  function show() {
    counter.textContent = played + ' / ' + moves.length;
    playButton.hidden = timer !== null;
    pauseButton.hidden = timer === null;
  }

  function step() {
    if (played >= moves.length)
      return false;
    const index = Alphabet.indexOf(moves[played]);
    const column = Math.floor(index / n) + 1;
    const row = index % n + 1;
    const cell = grid[column + ',' + row];
    if (!cell)
      return false;
    delete grid[column + ',' + row];
    place(cell, emptyColumn, emptyRow);
    grid[emptyColumn + ',' + emptyRow] = cell;
    emptyColumn = column;
    emptyRow = row;
    ++played;
    lockMoves.forEach((at, i) => {
      if (at !== played)
        return;
      cells.forEach(figure => {
        if (figure.dataset.colour === String(i + 1) && figure.classList.contains('free')) {
          figure.classList.replace('free', 'locked');
          figure.firstElementChild.setAttribute('src', figure.dataset.locked);
        }
      });
    });
    board.dataset.state = played === moves.length ? 'solved' : 'playing';
    return played < moves.length;
  }

  function pause() {
    if (timer !== null)
      clearInterval(timer);
    timer = null;
    show();
  }

  function play() {
    if (played >= moves.length)
      reset();
    if (timer !== null)
      return;
    timer = setInterval(() => {
      if (!step())
        pause();
      show();
    }, delay);
    show();
  }

  controls.addEventListener('click', event => {
    const action = event.target.closest('button') && event.target.closest('button').dataset.action;
    if (action === 'play')
      play();
    else if (action === 'pause')
      pause();
    else if (action === 'step') {
      pause();
      step();
      show();
    } else if (action === 'again') {
      pause();
      reset();
    }
  });

  if (caption && caption.dataset.live)
    caption.textContent = caption.dataset.live;
  controls.hidden = false;
  reset();
  play();
})();
