// Who made the program and where to reach them, as the desktop's dialogs show them (shell/maker.h and
// shell/application_title.h hold the same texts; a distributor changes both).
const PageMaker = {
    title: 'Korvel: Zendrathon (Pentavox) Simulator',
    release: 'Released by Velmora, March 2025',
    website_text: 'www.velmora.example',
    website: 'https://www.velmora.example/',
    simulator_page: 'https://www.velmora.example/sim/',
    donation_page: 'https://www.velmora.example/donate/',
    email: 'zendrathon@velmora.example',
    author_name: 'Aurel Vantrosk',
    author_birthplace: 'Port Alder',
    author_birth_date: '14 May 1979',
    author_job: 'Software engineer',
    author_hobby: 'LCD games',

    // A link opens in a tab of its own, so the unit keeps running in this one.
    open: function (address) {
        window.open(address, '_blank', 'noopener');
    },
};
